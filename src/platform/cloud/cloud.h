#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/cloud/backend.h"
#include "platform/scene/application.h"

namespace velmora {

/// The game's way to the cloud's tables, objects and functions.
///
/// Every request ends in one reply, perhaps a failure, which arrives at the start of a later frame.
class Cloud : public Service {
public:
    /// Uses the server or provider that the settings name, or else the embedded cloud.
    Cloud();
    explicit Cloud(std::unique_ptr<CloudBackend> backend) : backend_(std::move(backend)) {}

    /// A component wraps `done` in `whileAlive`.
    void send(CloudRequest request, CloudCallback done);
    /// See `CloudBackend::nameUser`.
    void nameUser(const std::string& userId) { backend_->nameUser(userId); }
    /// See `CloudBackend::roomPass`; `done` runs at the start of a later frame.
    void roomPass(std::function<void(const std::string& pass)> done);

    void deliverReplies() override;

private:
    // Before the backend, which may still finish requests while it is being destroyed.
    std::vector<std::pair<CloudCallback, CloudReply>> arrived_;
    std::unique_ptr<CloudBackend> backend_;
};

/// The backend that the settings of the running game ask for. Throws `StartupError` when they are wrong.
std::unique_ptr<CloudBackend> MakeCloudBackend();

/// The cloud of the running game.
inline Cloud& cloud() {
    return app().service<Cloud>();
}

}  // namespace velmora
