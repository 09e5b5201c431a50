/*
 * Answers identity, table, function and object requests in the formats of the matching AWS
 * services. The answer method tells the API from the request, route passes it to that API's
 * handler, and an exception on the way becomes an error in that API's shape. A player first calls
 * GetId without a signature, trades the identity for keys that last an hour, then signs table and
 * function calls with them. Work on the store happens under storeMutex_, because a background
 * thread deletes expired rows while requests are served.
 */
#include "server/cloud_api.h"

#include <condition_variable>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_error.h"
#include "platform/cloud/functions.h"
#include "platform/cloud/identity.h"
#include "platform/cloud/wire.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/text/user_id.h"
#include "server/access_rules.h"
#include "server/authentication.h"
#include "server/operator_credentials.h"
#include "server/room_admission.h"
#include "server/table_api.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr std::string_view kFunctionsPath = "/2015-03-31/functions/";
constexpr std::string_view kInvocationPath = "/invocations";
constexpr std::chrono::hours kSessionLength{1};
constexpr int kExpiredRowsPerStep = 200;
constexpr std::chrono::seconds kRemovalPause{1};
constexpr std::chrono::milliseconds kStepPause{2};
constexpr std::chrono::minutes kRetelling{1};

enum class Api { Identity, Tables, Functions, Objects };

// The target header decides first: the identity service's prefix means Identity, and any other
// text means Tables. The path counts only without that header, so Functions guarantees a path that
// starts with kFunctionsPath, which answerFunction relies on.
Api ApiOf(const HttpRequest& request) {
    const std::string_view target = FieldOf(request.headers, "x-amz-target");
    if (!target.empty()) return target.starts_with("AWSCognitoIdentityService.") ? Api::Identity : Api::Tables;
    return request.target.starts_with(kFunctionsPath) ? Api::Functions : Api::Objects;
}

std::string_view OperationOf(const HttpRequest& request) {
    const std::string_view target = FieldOf(request.headers, "x-amz-target");
    // "AWSCognitoIdentityService.GetId" gives "GetId". Without a dot, find returns npos, which
    // wraps to 0 when 1 is added, so the whole header is taken as the name.
    return target.substr(target.find('.') + 1);
}

HttpResponse JsonResponse(Api api, std::string body) {
    const char* amzJson = api == Api::Tables ? "application/x-amz-json-1.0" : "application/x-amz-json-1.1";
    return {
        HttpResponse::kOk, {{"content-type", api == Api::Functions ? "application/json" : amzJson}}, std::move(body)};
}

// The object store's messages never quote the request, so they need no escaping.
HttpResponse ErrorResponse(Api api, const CloudError& error) {
    if (api == Api::Objects) {
        return {
            error.status(),
            {{"content-type", "application/xml"}},
            fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><Error><Code>{}</Code><Message>{}</Message></Error>)",
                        error.code(), error.what())};
    }
    // Tables errors carry a namespace in the body, as in
    // "com.amazonaws.dynamodb.v20120810#ThrottlingException"; the header below gets the bare code.
    const std::string prefix = api == Api::Tables ? "com.amazonaws.dynamodb.v20120810#" : "";
    HttpResponse response = JsonResponse(api, DumpWire({{"__type", prefix + error.code()}, {"message", error.what()}}));
    response.status = error.status();
    response.headers["x-amzn-errortype"] = error.code();
    return response;
}

std::string NewIdentityId() {
    // Sixteen random bytes make 32 hex digits in groups of 8, 4, 4, 4 and 12. They must be hard to
    // guess, as the id alone is enough to obtain a player's keys.
    constexpr std::array<std::size_t, 5> kGroupBytes = {4, 2, 2, 2, 6};
    std::vector<std::string> groups;
    for (const std::size_t bytes : kGroupBytes) groups.push_back(EncodeHex(SecureRandomBytes(bytes)));
    return fmt::format("velmora:{}", fmt::join(groups, "-"));
}

/// The game's user id, which the game names among the logins: a field that the provider's format has room for.
std::string NamedUserOf(const json& body) {
    // Checked first because operator[] on a const json object must not be given a key that it
    // lacks. An absent login yields an empty id, meaning that none was named, while a malformed
    // one is refused.
    if (!body.contains("Logins")) return {};
    const json& logins = body["Logins"];
    if (!logins.is_object()) throw CloudError::invalid("Logins must map names to texts");
    if (!logins.contains(kUserLogin)) return {};
    if (!logins[kUserLogin].is_string()) throw CloudError::invalid("Logins must map names to texts");
    auto userId = logins[kUserLogin].get<std::string>();
    if (!IsUserId(userId)) throw CloudError::invalid("That is not a user id");
    return userId;
}

// An identity's id is all that it takes to act as that player, so the store holds only its hash.
Caller PlayerOf(std::string_view identityId) {
    return {EncodeHex(Sha256(identityId))};
}

}  // namespace

CloudApi::CloudApi(const std::filesystem::path& dataFolder, const std::filesystem::path& provision,
                   const BucketNames& buckets)
    : keyring_(LoadOperatorCredentials(dataFolder)), store_(CloudStore::open(dataFolder, provision, buckets)) {
    store_->limitEachOwnerTo(kStoredBytesPerPlayer);
    limitStoredBytesTo(kDefaultStoredBytes);
    if (!store_->hasBoundOldUsers()) {
        const OldUserBinding binding = BindOldUserIds(*store_);
        if (binding.bound > 0 || binding.writerUnknown > 0) {
            fmt::print(stderr,
                       "Gave {} user ids from before ids were claimed to the players who wrote their rows; {} more are "
                       "named only in rows too old to say who wrote them, and go to the first player to name each\n",
                       binding.bound, binding.writerUnknown);
        }
    }
    // Started last: the steps above use the store without storeMutex_, which is sound only while
    // no other thread works on it.
    remover_ = std::jthread([this](const std::stop_token& stop) { removeExpiredRows(stop); });
}

// Said once a minute at most, while players keep trying.
void CloudApi::limitStoredBytesTo(std::int64_t bytes) {
    store_->limitAllTo(bytes, [this, bytes](std::int64_t stored) {
        const auto now = std::chrono::steady_clock::now();
        // A steady clock may count from boot, so shortly after a start now can be less than a
        // minute past zero. The default value is therefore tested as "never told"; otherwise the
        // first message could be swallowed.
        if (toldOfFullStore_ != std::chrono::steady_clock::time_point{} && now < toldOfFullStore_ + kRetelling) {
            return;
        }
        toldOfFullStore_ = now;
        fmt::print(stderr,
                   "The store holds {} of the {} bytes that --store-limit allows: players' writes that add to it are "
                   "refused until there is room\n",
                   stored, bytes);
    });
}

// Expired rows go a few hundred at a time, between the requests, so that no write waits long behind them.
void CloudApi::removeExpiredRows(const std::stop_token& stop) {
    std::mutex pauseMutex;
    std::condition_variable_any pause;
    while (!stop.stop_requested()) {
        int removed = 0;
        try {
            // Held for one step and released at the end of the try block, so that requests get
            // their turn during the pause. If a step throws, removed stays 0 and the next attempt
            // follows the long pause.
            const std::scoped_lock lock(storeMutex_);
            removed = store_->removeExpired(WallClock().time_since_epoch().count(), kExpiredRowsPerStep);
        } catch (const std::exception& error) {
            fmt::print(stderr, "Expired rows could not be removed: {}\n", error.what());
        }
        // The lock is not fair: without a pause between steps, a write could wait for all of them.
        std::unique_lock lock(pauseMutex);
        // A full step suggests that more rows are waiting. With 450 expired rows the steps remove
        // 200, 200 and 50, pausing 2 ms after each of the first two and a second after the third.
        // The predicate is never true, so the wait ends by timeout or by a stop request, which
        // wakes it early.
        pause.wait_for(lock, stop, removed == kExpiredRowsPerStep ? kStepPause : kRemovalPause, [] { return false; });
    }
}

HttpResponse CloudApi::answer(const HttpRequest& request) {
    const Api api = ApiOf(request);
    try {
        return route(request);
    } catch (const CloudError& error) {
        return ErrorResponse(api, error);
    } catch (const json::exception&) {
        // This type derives from std::exception, so its handler must come before the general one.
        // Otherwise a body without "IdentityId", for which at() throws, would be reported as the
        // server's own failure.
        return ErrorResponse(api, CloudError::invalid("A parameter is missing or of the wrong type"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "A request failed: {}\n", error.what());
        const char* code = api == Api::Objects ? "InternalError" : "InternalServerError";
        return ErrorResponse(api, {code, "The server could not complete the request", CloudError::kInternal});
    }
}

std::optional<std::string> CloudApi::admitToRooms(const std::string& pass) const {
    return AdmitToRooms(pass, keyring_, WallClock());
}

// Authenticates nothing and uses the request only to pick the error format. A status other than
// kBusy and kTooLarge is answered as an unreadable request, with a message of its own for
// kHeadersTooLarge.
HttpResponse CloudApi::refuse(const HttpRequest& request, int status) {
    const Api api = ApiOf(request);
    if (status == CloudError::kBusy) {
        if (api == Api::Objects) return ErrorResponse(api, {"SlowDown", "The server is busy", status});
        return ErrorResponse(api, {"ThrottlingException", "The server is busy", status});
    }
    if (status != CloudError::kTooLarge) {
        const char* code = api == Api::Objects ? "InvalidRequest" : "SerializationException";
        const char* message = status == CloudError::kHeadersTooLarge ? "The request's headers are too large"
                                                                     : "The request could not be read";
        return ErrorResponse(api, {code, message, status});
    }
    if (api == Api::Objects) return ErrorResponse(api, {"EntityTooLarge", "The upload is too large", status});
    return ErrorResponse(api, {"RequestEntityTooLargeException", "The request is too large", status});
}

HttpResponse CloudApi::route(const HttpRequest& request) {
    const Api api = ApiOf(request);
    if (api == Api::Objects) return answerObject(request);
    if (request.method != "POST") throw CloudError("UnknownOperationException", "Only POST is supported");
    if (api == Api::Tables) return answerTable(request);
    return api == Api::Identity ? answerIdentity(request) : answerFunction(request);
}

HttpResponse CloudApi::answerTable(const HttpRequest& request) {
    const auto now = WallClock();
    // Authentication and parsing come before the lock, so a badly signed or malformed request
    // never holds up work on the store. The same now serves the signature check and the table
    // operation.
    const Caller caller = AuthenticateRequest(request, "dynamodb", keyring_, now);
    const json body = ParseWireObject(request.body);
    const std::scoped_lock lock(storeMutex_);
    return JsonResponse(Api::Tables, RunTableOperation(OperationOf(request), body, caller, *store_, limits_,
                                                       now.time_since_epoch().count()));
}

HttpResponse CloudApi::answerFunction(const HttpRequest& request) const {
    // The returned caller is dropped: a valid signature is required, but whose it is makes no
    // difference.
    AuthenticateRequest(request, "lambda", keyring_, WallClock());
    // "/2015-03-31/functions/Example/invocations" is cut down to "Example".
    std::string_view name = std::string_view(request.target).substr(kFunctionsPath.size());
    if (!name.ends_with(kInvocationPath)) throw CloudError("UnknownOperationException", "Only Invoke is supported");
    name.remove_suffix(kInvocationPath.size());
    return JsonResponse(Api::Functions, RunCloudFunction(name, PreciseWallClock()));
}

// Neither operation asks for a signature, since this is where a client obtains its first keys.
HttpResponse CloudApi::answerIdentity(const HttpRequest& request) {
    const json body = ParseWireObject(request.body);
    if (OperationOf(request) == "GetId") return JsonResponse(Api::Identity, createIdentity(request.clientAddress));
    if (OperationOf(request) == "GetCredentialsForIdentity") {
        return JsonResponse(Api::Identity, issueCredentials(body.at("IdentityId"), NamedUserOf(body)));
    }
    throw CloudError("UnknownOperationException", "This server does not support that operation");
}

std::string CloudApi::createIdentity(const std::string& clientAddress) {
    // Asked before anything is made, so a refused address costs neither an id nor an owner in the
    // store.
    if (!newIdentities_.take(clientAddress)) {
        throw CloudError("TooManyRequestsException", "Too many new players from one address; try again later");
    }
    const std::string identityId = NewIdentityId();
    const std::scoped_lock lock(storeMutex_);
    store_->addOwner(PlayerOf(identityId).owner);
    return DumpWire({{"IdentityId", identityId}});
}

std::string CloudApi::issueCredentials(const std::string& identityId, const std::string& userId) {
    Caller player = PlayerOf(identityId);
    {
        // One lock spans the owner check and the claim, so two sessions that name the same user id
        // are decided one after the other. It is released before the keys are issued, which does
        // not involve store_.
        const std::scoped_lock lock(storeMutex_);
        if (!store_->hasOwner(player.owner)) throw CloudError("ResourceNotFoundException", "Identity not found");
        // A user id that somebody else holds is left out: this session may then write nothing keyed by it.
        if (!userId.empty() && MayClaimUser(player, userId, *store_)) player.userId = userId;
    }
    const std::chrono::sys_seconds expiry = WallClock() + kSessionLength;
    const Credentials issued = keyring_.issue(player, expiry);
    const json credentials = {{"AccessKeyId", issued.accessKeyId},
                              {"SecretKey", issued.secretKey},
                              {"SessionToken", issued.sessionToken},
                              {"Expiration", expiry.time_since_epoch().count()}};
    return DumpWire({{"IdentityId", identityId}, {"Credentials", credentials}});
}

}  // namespace velmora
