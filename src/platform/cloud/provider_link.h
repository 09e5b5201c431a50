#pragma once

#include <chrono>

#include "platform/cloud/provider.h"
#include "platform/http/http_client.h"

namespace velmora {

/// The connection to the provider. It learns the provider's time from every response, because a signature dated
/// by a wrong device clock would be refused.
class ProviderLink {
public:
    void send(const Endpoint& endpoint, HttpRequest request, HttpClient::Deadline deadline, HttpClient::Callback done) {
        const std::string url = endpoint.url + request.target;
        http_.send(url, std::move(request), deadline, [this, done = std::move(done)](HttpResponse response) {
            if (const auto date = ParseHttpDate(FieldOf(response.headers, "date"))) clockError_ = *date - WallClock();
            done(std::move(response));
        });
    }

    std::chrono::sys_seconds now() const { return WallClock() + clockError_; }
    HttpClient& http() { return http_; }

private:
    HttpClient http_;
    std::chrono::seconds clockError_{};
};

}  // namespace velmora
