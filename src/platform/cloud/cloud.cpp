/*
 * Holds replies in one queue, so that callbacks run from deliverReplies and not from inside send.
 * The backend's callbacks only append to arrived_, even when it answers at once; deliverReplies
 * polls it, takes the queue and runs each callback. NetworkCloud is chosen when the settings name
 * a server or an identity pool, else EmbeddedCloud.
 */
#include "platform/cloud/cloud.h"

#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/embedded_cloud.h"
#include "platform/cloud/network_cloud.h"
#include "platform/device/device.h"
#include "platform/storage/data_files.h"

namespace velmora {
namespace {

std::chrono::system_clock::time_point DeviceClock() {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(app().service<Device>().utcMilliseconds()));
}

}  // namespace

std::unique_ptr<CloudBackend> MakeCloudBackend() {
    const Settings& settings = app().settings();
    if (auto provider = ReadProviderSettings(settings)) {
        return std::make_unique<NetworkCloud>(std::move(*provider), app().dataDir());
    }
    return std::make_unique<EmbeddedCloud>(app().dataDir(), DataPath("provision"), ReadBucketNames(settings),
                                           DeviceClock);
}

Cloud::Cloud() : backend_(MakeCloudBackend()) {}

void Cloud::send(CloudRequest request, CloudCallback done) {
    backend_->send(std::move(request),
                   [this, done = std::move(done)](CloudReply reply) { arrived_.emplace_back(done, std::move(reply)); });
}

void Cloud::roomPass(std::function<void(const std::string& pass)> done) {
    backend_->roomPass([this, done = std::move(done)](std::string pass) {
        arrived_.emplace_back([done](const CloudReply& reply) { done(reply.bytes); },
                              CloudReply::ofBytes(std::move(pass)));
    });
}

void Cloud::deliverReplies() {
    backend_->poll();
    // The queue is emptied before the loop, because a callback may send again and be answered at
    // once, which would grow the vector being walked. Such a reply waits for the next call.
    for (auto& arrival : std::exchange(arrived_, {})) {
        RunGuarded(*this, [&arrival] { arrival.first(std::move(arrival.second)); });
    }
}

}  // namespace velmora
