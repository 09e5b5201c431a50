#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/provider_link.h"

namespace velmora {

/// The player's anonymous identity in the provider's identity pool, and the short-lived credentials it is given.
///
/// Whoever knows the identity's id can act as the player, so it is never logged, its file is private, and each
/// host has one of its own.
class CloudIdentity {
public:
    /// `error` is empty when `credentials()` are ready for use.
    using Callback = std::function<void(const std::string& error)>;

    CloudIdentity(ProviderLink& link, const ProviderSettings& settings, const std::filesystem::path& dataFolder);

    /// Runs `done` at once while the credentials are fresh. Callers that have to wait share one exchange.
    void refresh(HttpClient::Deadline deadline, Callback done);
    const Credentials& credentials() const { return credentials_; }
    /// The provider has refused the credentials.
    void expire() { expiry_ = {}; }

private:
    void requestIdentity();
    void takeIdentity(const HttpResponse& response);
    void requestCredentials(bool identityIsNew);
    void takeCredentials(const HttpResponse& response);
    void call(std::string_view operation, const char* field, const std::string& value, HttpClient::Callback done);
    void finish(const std::string& error);

    ProviderLink* link_;
    Endpoint endpoint_;
    std::string pool_;
    std::filesystem::path file_;
    std::string identityId_;
    Credentials credentials_;
    std::chrono::sys_seconds expiry_;
    HttpClient::Deadline deadline_;
    std::vector<Callback> waiting_;
};

}  // namespace velmora
