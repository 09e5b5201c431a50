/*
 * Talks to the cloud's object store on the upload side, with bucket names read from the settings
 * at construction. The three public posts differ only in their bucket and in how long their
 * actions live, and all go through `postData`. That sends the bytes with a callback which picks
 * the success or the failure action from the reply. Empty data never reaches the cloud: it goes to
 * `refuse`, which reports the failure through `invoke` instead of inside the call.
 */
#include "online/connect_strage.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/cloud/cloud.h"
#include "state/action.h"

namespace velmora {
namespace {

/// The name of an HTTP status that an upload may be refused with; the number for the rest.
std::string HttpStatusName(int status) {
    static constexpr std::pair<int, std::string_view> kNames[] = {
        {400, "BadRequest"},         {401, "Unauthorized"},
        {403, "Forbidden"},          {404, "NotFound"},
        {405, "MethodNotAllowed"},   {408, "RequestTimeout"},
        {409, "Conflict"},           {411, "LengthRequired"},
        {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"},
        {429, "TooManyRequests"},    {500, "InternalServerError"},
        {501, "NotImplemented"},     {502, "BadGateway"},
        {503, "ServiceUnavailable"}, {504, "GatewayTimeout"},
    };
    // The search gives a pointer into the table, or its end when the status is not listed: 404
    // becomes "NotFound", while 418 falls through and becomes "418".
    const auto* known = std::ranges::find(kNames, status, &std::pair<int, std::string_view>::first);
    return known != std::end(kNames) ? std::string(known->second) : std::to_string(status);
}

}  // namespace

ConnectStrage::ConnectStrage()
    : BucketImgFace(app().settings().text("cloud.buckets.imgFace")),
      BucketImgFaceBot(app().settings().text("cloud.buckets.imgFaceBot")),
      BucketImgPark(app().settings().text("cloud.buckets.imgPark")),
      BucketJsonPark(app().settings().text("cloud.buckets.jsonPark")) {}

void ConnectStrage::PostImgFace(const std::string& fileName, std::string data, const Action& actSuccess,
                                const Action& actFailed) {
    postData(std::move(data), BucketImgFace, fileName, actSuccess, actFailed, Ends::Always);
}

void ConnectStrage::PostImgPark(const std::string& fileName, std::string data, const Action& actSuccess,
                                const Action& actFailed) {
    postData(std::move(data), BucketImgPark, fileName, actSuccess, actFailed, Ends::Always);
}

void ConnectStrage::PostJsonPark(const std::string& fileName, std::string data, const Action& actSuccess,
                                 const Action& actFailed) {
    postData(std::move(data), BucketJsonPark, fileName, actSuccess, actFailed, Ends::WithScene);
}

void ConnectStrage::postData(std::string data, const std::string& bucket, const std::string& name,
                             const Action& actSuccess, const Action& actFailed, Ends ends) {
    // A layout file that could not be read must not replace the published park with nothing.
    if (data.empty()) {
        refuse("There is nothing to upload as " + name, actFailed);
        return;
    }
    // The reply comes after the caller's references may have ended, so names and actions are
    // captured by value. `this` is left out on purpose: with `Ends::Always` the callback can run
    // when the component is gone.
    CloudCallback report = [bucket, name, actSuccess, actFailed](const CloudReply& reply) {
        if (!reply.failed()) {
            RunIfSet(actSuccess);
            LogInfo(fmt::format("object {} posted to bucket {}", name, bucket));
            return;
        }
        RunIfSet(actFailed);
        LogInfo("Exception while posting the result object");
        LogInfo("error: " + reply.error);
        // Status 0 means there is no HTTP status to name, so just the error text is logged.
        if (reply.status != 0) LogInfo("receieved error : " + HttpStatusName(reply.status));
    };
    // The wrapper ties the callback to this component's life. It must be applied before `report`
    // is moved into `send`.
    if (ends == Ends::WithScene) report = whileAlive(std::move(report));
    cloud().send(PostObject{bucket, name, std::move(data)}, std::move(report));
}

void ConnectStrage::refuse(const std::string& reason, const Action& actFailed) {
    LogInfo(reason);
    // The delay of 0 still goes through `invoke`, so the caller's own code finishes before its
    // failure action runs.
    invoke("refuse", 0, [actFailed] { RunIfSet(actFailed); });
}

}  // namespace velmora
