#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_store.h"

namespace velmora {

/// The cloud that needs no set-up: the store in the player's own data folder, answering at once.
class EmbeddedCloud : public CloudBackend {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    EmbeddedCloud(std::filesystem::path dataFolder, std::filesystem::path provision, BucketNames buckets, Clock clock);

    void send(CloudRequest request, CloudCallback done) override;

private:
    CloudReply tryAnswer(const CloudRequest& request);
    CloudReply answer(const SaveRow& request);
    CloudReply answer(const QueryRows& request);
    CloudReply answer(const ScanRows& request);
    CloudReply answer(const GetObject& request);
    CloudReply answer(const PostObject& request);
    CloudReply answer(const InvokeFunction& request);

    /// Opened on first use: telling the time, and so logging in, works even on a full disk.
    CloudStore& store();
    std::int64_t now() const;

    std::filesystem::path dataFolder_;
    std::filesystem::path provision_;
    BucketNames buckets_;
    Clock clock_;
    std::unique_ptr<CloudStore> store_;
};

}  // namespace velmora
