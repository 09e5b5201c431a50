#include "online/connect_strage.h"

#include <fmt/format.h>

#include "platform/cloud/cloud.h"
#include "state/action.h"

namespace velmora {

ConnectStrage::ConnectStrage()
    : BucketImgFace(app().settings().text("cloud.buckets.imgFace")),
      BucketImgFaceBot(app().settings().text("cloud.buckets.imgFaceBot")),
      BucketImgPark(app().settings().text("cloud.buckets.imgPark")),
      BucketJsonPark(app().settings().text("cloud.buckets.jsonPark")) {}

void ConnectStrage::PostImgFace(const std::string& fileName, std::string data, const Action& actSuccess,
                                const Action& actFailed) {
    postData(std::move(data), BucketImgFace, fileName, actSuccess, actFailed);
}

void ConnectStrage::PostImgPark(const std::string& fileName, std::string data, const Action& actSuccess,
                                const Action& actFailed) {
    postData(std::move(data), BucketImgPark, fileName, actSuccess, actFailed);
}

void ConnectStrage::PostJsonPark(const std::string& fileName, std::string data, const Action& actSuccess,
                                 const Action& actFailed) {
    postData(std::move(data), BucketJsonPark, fileName, actSuccess, actFailed);
}

void ConnectStrage::postData(std::string data, const std::string& bucket, const std::string& name,
                             const Action& actSuccess, const Action& actFailed) {
    // A layout file that could not be read must not replace the published park with nothing.
    if (data.empty()) {
        refuse("There is nothing to upload as " + name, actFailed);
        return;
    }
    const auto report = [bucket, name, actSuccess, actFailed](const CloudReply& reply) {
        LogInfo(reply.failed() ? "Exception while posting the result object\nerror: " + reply.error
                               : fmt::format("object {} posted to bucket {}", name, bucket));
        RunIfSet(reply.failed() ? actFailed : actSuccess);
    };
    cloud().send(PostObject{bucket, name, std::move(data)}, whileAlive(report));
}

void ConnectStrage::refuse(const std::string& reason, const Action& actFailed) {
    LogInfo(reason);
    invoke("refuse", 0, [actFailed] { RunIfSet(actFailed); });
}

}  // namespace velmora
