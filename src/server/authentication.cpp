/*
 * Identifies the sender of a request or an upload form by recomputing its AWS-style signature and
 * comparing it with the one sent. Both entry points let FindSigner check the credential and fetch
 * the key from the keyring, and only then sign with that key's secret. A request is signed over
 * its headers and body hash, a form over its policy text. Failures leave as CloudError, so a
 * Caller is returned only after the signature has matched.
 */
#include "server/authentication.h"

#include <algorithm>

#include "platform/cloud/cloud_error.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/text/split.h"
#include "server/upload_policy.h"

namespace velmora {
namespace {

constexpr std::chrono::minutes kMaxClockSkew{15};

/// A reason to refuse a signature. The object store has its own name for each.
struct Refusal {
    const char* objectStoreCode;
    const char* code;
    const char* message;
};

constexpr Refusal kUnsigned{"AccessDenied", "MissingAuthenticationTokenException", "The request is not signed"};
constexpr Refusal kMalformed{"AuthorizationHeaderMalformed", "IncompleteSignatureException",
                             "The signature is incomplete or malformed"};
constexpr Refusal kUnknownKey{"InvalidAccessKeyId", "UnrecognizedClientException",
                              "The access key or security token is invalid"};
constexpr Refusal kExpired{"ExpiredToken", "ExpiredTokenException", "The security token has expired"};
constexpr Refusal kSkewed{"RequestTimeTooSkewed", "InvalidSignatureException",
                          "Signature expired: the request's time is too far from the server's"};
constexpr Refusal kMismatch{"SignatureDoesNotMatch", "InvalidSignatureException", "The signature does not match"};

// The same refusal reads differently per service: an unsigned request is AccessDenied for "s3" but
// MissingAuthenticationTokenException for "dynamodb", which also gets kBadRequest where the others
// get kForbidden.
[[noreturn]] void Refuse(const Refusal& refusal, std::string_view service) {
    throw CloudError(service == "s3" ? refusal.objectStoreCode : refusal.code, refusal.message,
                     service == "dynamodb" ? CloudError::kBadRequest : CloudError::kForbidden);
}

struct Signer {
    Keyring::Key key;
    SigningScope scope;
};

/// Resolves "KEY/20150830/us-east-1/s3/aws4_request" with the date and token among the fields.
Signer FindSigner(std::string_view credential, const HttpFields& fields, const std::string& service,
                  const Keyring& keyring, std::chrono::sys_seconds now) {
    constexpr std::size_t kCredentialParts = 5;
    const auto parts = Split(credential, '/');
    if (parts.size() != kCredentialParts) Refuse(kMalformed, service);
    SigningScope scope{std::string(FieldOf(fields, "x-amz-date")), std::string(parts[2]), service};
    // The region is copied from the credential, so it cannot disagree. The day and the service are
    // not: a credential for another day than that of x-amz-date, or for another service than the
    // one addressed, is refused here.
    if (credential.substr(parts[0].size() + 1) != scope.text()) Refuse(kMalformed, service);

    auto key = keyring.find(parts[0], FieldOf(fields, "x-amz-security-token"));
    if (!key) Refuse(kUnknownKey, service);
    // A key still works during the very second of its expiry.
    if (key->expiry < now) Refuse(kExpired, service);
    return {std::move(*key), std::move(scope)};
}

/// The value of "name=" in "AWS4-HMAC-SHA256 Credential=..., SignedHeaders=..., Signature=...".
std::string_view AuthorizationPart(std::string_view authorization, std::string_view name) {
    // The substr needs a text at least as long as the algorithm's name, which the starts_with
    // check in AuthenticateRequest ensures. The result is a view into the header, and is empty
    // when the part is missing.
    for (const std::string_view part : Split(authorization.substr(kSignatureAlgorithm.size()), ',')) {
        if (Trim(part).starts_with(name)) return Trim(part).substr(name.size());
    }
    return {};
}

// An unsigned "x-amz-target" would let anybody who saw a query replay it as another operation.
bool CoversWhatMatters(const std::vector<std::string>& signedHeaders, const HttpFields& headers) {
    return std::ranges::all_of(headers, [&](const auto& header) {
        const bool matters = header.first == "host" || header.first == "x-amz-target";
        return !matters || std::ranges::find(signedHeaders, header.first) != signedHeaders.end();
    });
}

std::string BodyHashOf(const HttpRequest& request, const std::string& service) {
    const std::string_view declared = FieldOf(request.headers, "x-amz-content-sha256");
    if (service == "s3" && declared == "UNSIGNED-PAYLOAD") return std::string(declared);
    if (declared.starts_with("STREAMING-")) {
        throw CloudError("NotImplemented", "Streamed uploads are not supported", CloudError::kNotImplemented);
    }
    // Any other declared hash is ignored: hashing the body that arrived is what makes an altered
    // body fail the signature check.
    return EncodeHex(Sha256(request.body));
}

}  // namespace

Caller AuthenticateRequest(const HttpRequest& request, const std::string& service, const Keyring& keyring,
                           std::chrono::sys_seconds now) {
    const std::string_view authorization = FieldOf(request.headers, "authorization");
    if (authorization.empty()) Refuse(kUnsigned, service);
    if (!authorization.starts_with(kSignatureAlgorithm)) Refuse(kMalformed, service);

    const auto names = Split(AuthorizationPart(authorization, "SignedHeaders="), ';');
    const std::vector<std::string> signedHeaders(names.begin(), names.end());
    const auto [key, scope] =
        FindSigner(AuthorizationPart(authorization, "Credential="), request.headers, service, keyring, now);
    const auto time = ParseUtc(scope.time, kSignatureTime);
    if (!time || !CoversWhatMatters(signedHeaders, request.headers)) Refuse(kMalformed, service);
    // The distance counts in both directions, and exactly 15 minutes still passes. Without this
    // bound, a signed request would stay usable for as long as its key does.
    if (std::chrono::abs(*time - now) > kMaxClockSkew) Refuse(kSkewed, service);

    const std::string expected =
        RequestSignature(request, signedHeaders, BodyHashOf(request, service), key.secret, scope);
    if (!SecretsEqual(AuthorizationPart(authorization, "Signature="), expected)) Refuse(kMismatch, service);
    Caller caller = key.caller;
    // Set for each request, since one key may be used from several addresses.
    caller.address = request.clientAddress;
    return caller;
}

Caller AuthenticateUpload(const HttpFields& form, const std::string& bucket, const Keyring& keyring,
                          std::chrono::sys_seconds now) {
    // The form.at("policy") below relies on this check.
    if (!form.contains("policy")) Refuse(kUnsigned, "s3");
    if (FieldOf(form, "x-amz-algorithm") != kSignatureAlgorithm) Refuse(kMalformed, "s3");

    const auto [key, scope] = FindSigner(FieldOf(form, "x-amz-credential"), form, "s3", keyring, now);
    if (!SecretsEqual(FieldOf(form, "x-amz-signature"), SignText(form.at("policy"), key.secret, scope))) {
        Refuse(kMismatch, "s3");
    }
    // Comes after the signature check, so the conditions it reads are the ones that the key's
    // holder signed.
    CheckUploadPolicy(form, bucket, now);
    return key.caller;
}

}  // namespace velmora
