/*
 * Obtains short-lived credentials and keeps the anonymous identity behind them in a file. refresh
 * either answers at once or queues the caller behind one exchange: requestIdentity and
 * takeIdentity if no usable id is known, then requestCredentials and takeCredentials. An exchange
 * ends in finish, which gives all waiting callers the same error text, empty on success. nameUser
 * only records the user id; the next refresh sees that it differs from namedUserId_ and fetches
 * credentials for it.
 */
#include "platform/cloud/identity.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/wire.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/files.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr std::chrono::minutes kRefreshMargin{5};
// In seconds. Clamping to this bound keeps the conversion from double to a 64-bit integer in
// range, even for an Expiration of 1e300.
constexpr double kLatestExpiry = 1e11;
constexpr std::size_t kFileTagLength = 12;
constexpr std::string_view kServerPoolPrefix = "velmora:";

// Leaves the port out, so that a server can move to another without its players losing their parks.
std::string IdentityFileName(const Endpoint& endpoint, const std::string& pool) {
    std::string host = HostOf(endpoint.url).value_or("");
    // "[::1]" ends with the bracket and is kept whole, as its last colon belongs to the address.
    // "host:8443" becomes "host", and without a colon rfind gives npos, which keeps everything.
    if (!host.ends_with(']')) host = host.substr(0, host.rfind(':'));
    return "identity-" + EncodeHex(Sha256(host + " " + pool)).substr(0, kFileTagLength);
}

/// Whether a text can travel in a header without changing what the header says.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

std::string TokenAt(const json& object, const char* name) {
    auto token = object.at(name).get<std::string>();
    if (!IsToken(token)) throw std::runtime_error("malformed token");
    return token;
}

}  // namespace

// file_ is built from endpoint_ and pool_, and identityId_ is read from file_, so the members must
// stay declared in this order. A missing file gives an empty id, which refresh treats as no
// identity.
CloudIdentity::CloudIdentity(ProviderLink& link, const ProviderSettings& settings,
                             const std::filesystem::path& dataFolder)
    : link_(&link),
      endpoint_(settings.identity),
      pool_(settings.identityPool),
      file_(dataFolder / IdentityFileName(endpoint_, pool_)),
      identityId_(ReadFile(file_).value_or("")) {}

void CloudIdentity::nameUser(const std::string& userId) {
    if (pool_.starts_with(kServerPoolPrefix)) userId_ = userId;
}

void CloudIdentity::refresh(HttpClient::Deadline deadline, Callback done) {
    if (link_->now() + kRefreshMargin < expiry_ && namedUserId_ == userId_) {
        done({});
        return;
    }
    waiting_.push_back(std::move(done));
    // Only the first waiter starts the exchange, and its deadline holds for all of it.
    if (waiting_.size() > 1) return;
    deadline_ = deadline;
    if (IsToken(identityId_)) {
        requestCredentials(/*identityIsNew=*/false);
    } else {
        requestIdentity();
    }
}

void CloudIdentity::requestIdentity() {
    call("GetId", DumpWire({{"IdentityPoolId", pool_}}),
         [this](const HttpResponse& response) { takeIdentity(response); });
}

void CloudIdentity::takeIdentity(const HttpResponse& response) {
    std::string identityId;
    try {
        identityId = TokenAt(ParseWireObject(response.body), "IdentityId");
    } catch (const std::exception&) {
        finish(DescribeFailure(response));
        return;
    }
    // An identity that could not be kept would lock the player out of everything uploaded under it.
    if (std::filesystem::exists(file_)) SetFileAside(file_);
    if (!ReplaceFile(file_, identityId, kOwnerOnly)) {
        finish("Cannot store the identity");
        return;
    }
    identityId_ = std::move(identityId);
    requestCredentials(/*identityIsNew=*/true);
}

void CloudIdentity::requestCredentials(bool identityIsNew) {
    json body = {{"IdentityId", identityId_}};
    if (!userId_.empty()) body["Logins"] = {{kUserLogin, userId_}};
    // The user id is captured as sent, since nameUser may change userId_ before the reply comes.
    call("GetCredentialsForIdentity", DumpWire(body),
         [this, identityIsNew, userId = userId_](const HttpResponse& response) {
             // A stored id that the service no longer knows is replaced once; a new id that meets
             // the same error is not, or the two requests could go round forever.
             if (!identityIsNew && ErrorCodeOf(response) == "ResourceNotFoundException") {
                 requestIdentity();
             } else {
                 takeCredentials(response, userId);
             }
         });
}

void CloudIdentity::takeCredentials(const HttpResponse& response, const std::string& userId) {
    try {
        const json reply = ParseWireObject(response.body);
        const json& issued = reply.at("Credentials");
        const double expiry = std::clamp(issued.at("Expiration").get<double>(), 0.0, kLatestExpiry);
        credentials_ = {TokenAt(issued, "AccessKeyId"), TokenAt(issued, "SecretKey"), TokenAt(issued, "SessionToken")};
        expiry_ = std::chrono::sys_seconds(std::chrono::seconds(static_cast<std::int64_t>(expiry)));
        namedUserId_ = userId;
    } catch (const std::exception&) {
        finish(DescribeFailure(response));
        return;
    }
    finish({});
}

void CloudIdentity::call(std::string_view operation, const std::string& body, HttpClient::Callback done) {
    const HttpFields headers = {{"content-type", "application/x-amz-json-1.1"},
                                {"x-amz-target", fmt::format("AWSCognitoIdentityService.{}", operation)}};
    link_->send(endpoint_, {"POST", "/", headers, body, {}}, deadline_, std::move(done));
}

void CloudIdentity::finish(const std::string& error) {
    // Emptying waiting_ first lets a callback call refresh again: that can start a new exchange
    // and leaves the list being walked untouched.
    for (const Callback& done : std::exchange(waiting_, {})) done(error);
}

}  // namespace velmora
