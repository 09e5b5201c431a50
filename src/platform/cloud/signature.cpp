/*
 * Builds AWS Signature Version 4 for two uses: a request signed over its headers and body hash,
 * and an upload form signed over a Base64 policy. Both first add the time and any session token to
 * the fields, so that these are signed as well, and both end in SignText. RequestSignature takes
 * the header names and the body hash as arguments and does not change the request, so a caller can
 * compute a signature again from the same parts.
 */
#include "platform/cloud/signature.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/wire.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/text/split.h"

namespace velmora {
namespace {

constexpr std::size_t kDateLength = 8;

std::string CanonicalQuery(std::string_view query) {
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    for (const std::string_view pair : Split(query, '&')) {
        const std::size_t equals = std::min(pair.find('='), pair.size());
        // A name without an equals sign gets an empty value. The clamp matters there, since substr
        // throws when it starts past the end.
        if (!pair.empty()) pairs.emplace_back(pair.substr(0, equals), pair.substr(std::min(equals + 1, pair.size())));
    }
    // Sorting by name and then by value frees the signature from the order in the target: "b=2&a"
    // becomes "a=&b=2".
    std::ranges::sort(pairs);
    std::string canonical;
    for (const auto& [name, value] : pairs)
        canonical += fmt::format("{}{}={}", canonical.empty() ? "" : "&", name, value);
    return canonical;
}

std::string CanonicalHeaders(const HttpFields& headers, const std::vector<std::string>& names) {
    std::string canonical;
    for (const std::string& name : names) {
        auto words = Split(FieldOf(headers, name), ' ');
        // Dropping the empty pieces trims the value and narrows each run of spaces to one, as the
        // canonical form demands.
        std::erase(words, "");
        canonical += fmt::format("{}:{}\n", name, fmt::join(words, " "));
    }
    return canonical;
}

std::string CredentialField(const Credentials& credentials, const SigningScope& scope) {
    return credentials.accessKeyId + "/" + scope.text();
}

void AddTimeAndToken(HttpFields& fields, const Credentials& credentials, const SigningScope& scope) {
    fields["x-amz-date"] = scope.time;
    if (!credentials.sessionToken.empty()) fields["x-amz-security-token"] = credentials.sessionToken;
}

}  // namespace

std::string SigningScope::text() const {
    return fmt::format("{}/{}/{}/aws4_request", time.substr(0, kDateLength), region, service);
}

std::string SignText(std::string_view text, std::string_view secretKey, const SigningScope& scope) {
    std::string key = fmt::format("AWS4{}", secretKey);
    const std::string steps = scope.text();
    // Each HMAC is the key of the next, from the date over region and service to the closing word.
    // The final key therefore holds for one day, region and service only.
    for (const std::string_view step : Split(steps, '/')) key = HmacSha256(key, step);
    return EncodeHex(HmacSha256(key, text));
}

std::string RequestSignature(const HttpRequest& request, const std::vector<std::string>& signedHeaders,
                             std::string_view bodyHash, std::string_view secretKey, const SigningScope& scope) {
    const std::string_view target = request.target;
    const std::string_view path = target.substr(0, target.find('?'));
    // For "/a?x=1" the path has two characters and the query starts at the third. Without a
    // question mark the path is the whole target, and the clamp leaves the query empty.
    const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
    // Every service but the object store escapes the already escaped path once more.
    const std::string canonicalPath = scope.service == "s3" ? std::string(path) : EscapePath(path);
    // Each header line brings its own line break, so the break after the headers makes the blank
    // line that the format needs before the list of names.
    const std::string canonical =
        fmt::format("{}\n{}\n{}\n{}\n{}\n{}", request.method, canonicalPath, CanonicalQuery(query),
                    CanonicalHeaders(request.headers, signedHeaders), fmt::join(signedHeaders, ";"), bodyHash);
    return SignText(
        fmt::format("{}\n{}\n{}\n{}", kSignatureAlgorithm, scope.time, scope.text(), EncodeHex(Sha256(canonical))),
        secretKey, scope);
}

void SignRequest(HttpRequest& request, const Credentials& credentials, const SigningScope& scope) {
    const std::string bodyHash = EncodeHex(Sha256(request.body));
    AddTimeAndToken(request.headers, credentials, scope);
    if (scope.service == "s3") request.headers["x-amz-content-sha256"] = bodyHash;

    // The names are gathered before the authorization header is added, as that header cannot be
    // part of what it signs.
    std::vector<std::string> names;
    for (const auto& [name, value] : request.headers) names.push_back(name);
    request.headers["authorization"] = fmt::format(
        "{} Credential={}, SignedHeaders={}, Signature={}", kSignatureAlgorithm, CredentialField(credentials, scope),
        fmt::join(names, ";"), RequestSignature(request, names, bodyHash, credentials.secretKey, scope));
}

void SignUploadForm(HttpFields& form, const std::string& bucket, std::chrono::sys_seconds expiry,
                    const Credentials& credentials, const SigningScope& scope) {
    using nlohmann::json;
    AddTimeAndToken(form, credentials, scope);
    form["x-amz-algorithm"] = kSignatureAlgorithm;
    form["x-amz-credential"] = CredentialField(credentials, scope);

    json conditions = json::array({json::object({{"bucket", bucket}})});
    // This must run before the policy and its signature join the form, as the policy cannot list
    // itself. The file's content is no condition either.
    for (const auto& [name, value] : form) {
        if (name != "file") conditions.push_back(json::object({{name, value}}));
    }
    const json policy = {{"expiration", FormatUtc(expiry, "%Y-%m-%dT%H:%M:%SZ")}, {"conditions", conditions}};
    form["policy"] = EncodeBase64(DumpWire(policy));
    // The signature covers the Base64 text as sent, not the JSON inside it.
    form["x-amz-signature"] = SignText(form["policy"], credentials.secretKey, scope);
}

}  // namespace velmora
