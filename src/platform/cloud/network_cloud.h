#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/cloud/backend.h"
#include "platform/cloud/identity.h"
#include "platform/cloud/provider_link.h"

namespace velmora {

/// The client of the provider's services, and so of velmora-server, which speaks their protocol.
class NetworkCloud : public CloudBackend {
public:
    /// For a whole request, the exchange of credentials included.
    static constexpr std::chrono::seconds kTimeLimit{12};

    NetworkCloud(ProviderSettings settings, const std::filesystem::path& dataFolder,
                 std::chrono::milliseconds timeLimit = kTimeLimit);
    /// Gives unanswered requests a moment to arrive: quitting the game sends the visit record.
    ~NetworkCloud() override;

    void send(CloudRequest request, CloudCallback done) override;
    void poll() override;
    /// Claims the user id at once, with an exchange of credentials.
    void nameUser(const std::string& userId) override;
    void roomPass(std::function<void(std::string pass)> done) override;

private:
    struct Call;

    void authorize(const std::shared_ptr<Call>& call);
    void transmit(const std::shared_ptr<Call>& call);
    void receive(const std::shared_ptr<Call>& call, HttpResponse response);

    ProviderSettings settings_;
    std::chrono::milliseconds timeLimit_;
    ProviderLink link_;
    CloudIdentity identity_;
};

}  // namespace velmora
