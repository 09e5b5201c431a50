#include "platform/cloud/cloud_error.h"
#include "server/access_rules.h"
#include "server/authentication.h"
#include "server/cloud_api.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxKeyBytes = 1024;

struct ObjectPath {
    std::string bucket;
    std::string key;
};

/// "/bucket/key": buckets are addressed by path, never by host name.
ObjectPath ObjectPathOf(std::string_view target) {
    const auto path = UnescapePath(target.substr(0, target.find('?')));
    if (!path || !path->starts_with('/')) throw CloudError("InvalidURI", "Could not parse the specified URI");
    const std::size_t slash = path->find('/', 1);
    if (slash == std::string::npos) return {path->substr(1), {}};
    return {path->substr(1, slash - 1), path->substr(slash + 1)};
}

// A query or a copy source makes it another operation, whose body must not be taken for the object.
bool IsPlainObjectRequest(const HttpRequest& request) {
    const std::size_t query = request.target.find('?');
    const bool onlyNamesItself = query == std::string::npos || (request.target.substr(query).starts_with("?x-id=") &&
                                                                request.target.find('&') == std::string::npos);
    return onlyNamesItself && request.form.empty() && !request.headers.contains("x-amz-copy-source");
}

[[noreturn]] void RefuseOperation() {
    throw CloudError("NotImplemented", "This server does not support that operation", CloudError::kNotImplemented);
}

}  // namespace

HttpResponse CloudApi::answerObject(const HttpRequest& request) {
    const auto [bucket, key] = ObjectPathOf(request.target);
    if (request.method == "POST" && key.empty()) return answerUpload(bucket, request.form);

    const Caller caller = AuthenticateRequest(request, "s3", keyring_, WallClock());
    if (key.empty() || !IsPlainObjectRequest(request)) RefuseOperation();
    if (request.method == "GET" || request.method == "HEAD") return getObject(caller, bucket, key);
    if (request.method == "PUT") return putObject(caller, bucket, key, request.body);
    if (request.method == "DELETE") return deleteObject(caller, bucket, key);
    RefuseOperation();
}

HttpResponse CloudApi::answerUpload(const std::string& bucket, const HttpFields& form) {
    const Caller caller = AuthenticateUpload(form, bucket, keyring_, WallClock());
    if (FieldOf(form, "key").empty() || !form.contains("file")) {
        throw CloudError("InvalidArgument", "An upload needs the fields key and file");
    }
    putObject(caller, bucket, form.at("key"), form.at("file"));
    return {HttpResponse::kNoContent, {}, {}};
}

HttpResponse CloudApi::getObject(const Caller& caller, const std::string& bucket, const std::string& key) {
    // The provider's command line insists on a modification time, which the store does not keep.
    const auto now = WallClock();
    const HttpFields headers = {{"content-type", "application/octet-stream"}, {"last-modified", FormatHttpDate(now)}};
    const std::scoped_lock lock(storeMutex_);
    const std::string& role = store_->roleOf(bucket);
    // Read as the client takes it, so that those who never read their answers hold a piece each, not the object.
    HttpResponse response{HttpResponse::kOk, headers, {}};
    const std::shared_ptr<StoredObject> object = store_->findObject(role, key);
    response.pieces = {object->size(), [this, object](std::size_t offset, std::size_t most) {
                           const std::scoped_lock reading(storeMutex_);
                           return store_->readObject(*object, offset, most);
                       }};
    // Fetching a park's layout is how a visit to it begins.
    const std::string_view parkOwner = LayoutOwnerOf(role, key);
    if (!caller.userId.empty() && !parkOwner.empty()) {
        limits_.noteArrival(caller.owner, std::string(parkOwner), now.time_since_epoch().count());
    }
    return response;
}

HttpResponse CloudApi::putObject(const Caller& caller, const std::string& bucket, const std::string& key,
                                 std::string_view bytes) {
    if (key.size() > kMaxKeyBytes) throw CloudError("KeyTooLongError", "Your key is too long");
    const std::scoped_lock lock(storeMutex_);
    const std::string& role = store_->roleOf(bucket);
    CheckMayUpload(caller, role, key, *store_);
    store_->putObject(role, key, bytes, caller.owner);
    return {};
}

HttpResponse CloudApi::deleteObject(const Caller& caller, const std::string& bucket, const std::string& key) {
    CheckMayDeleteObject(caller);
    const std::scoped_lock lock(storeMutex_);
    store_->deleteObject(store_->roleOf(bucket), key);
    return {HttpResponse::kNoContent, {}, {}};
}

}  // namespace velmora
