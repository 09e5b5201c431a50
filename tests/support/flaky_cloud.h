#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/cloud/cloud.h"

namespace velmora {

/// The cloud of the current game, with a test's say in every request.
class FlakyCloud : public CloudBackend {
public:
    /// Gives a reply in the cloud's place, or nothing to let the request through.
    using Meddler = std::function<std::optional<CloudReply>(const CloudRequest&)>;

    /// Call before the game's first request. The meddler may be empty, or change, and must outlive the game.
    static void install(const Meddler& meddler) {
        app().provide(std::make_unique<Cloud>(std::make_unique<FlakyCloud>(meddler)));
    }

    /// A meddler that fails every request of one kind.
    template <class Kind>
    static std::optional<CloudReply> failing(const CloudRequest& request) {
        return std::holds_alternative<Kind>(request) ? std::optional(CloudReply::failure("down")) : std::nullopt;
    }

    explicit FlakyCloud(const Meddler& meddler) : meddler_(meddler) {}

    void send(CloudRequest request, CloudCallback done) override {
        if (auto reply = meddler_ ? meddler_(request) : std::nullopt) {
            done(std::move(*reply));
        } else {
            real_->send(std::move(request), std::move(done));
        }
    }

    void poll() override { real_->poll(); }

private:
    const Meddler& meddler_;
    std::unique_ptr<CloudBackend> real_ = MakeCloudBackend();
};

}  // namespace velmora
