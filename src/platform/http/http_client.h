#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/http/http.h"

namespace velmora {

/// HTTP and HTTPS requests that never make the caller wait. Certificates are verified; redirects are not followed.
class HttpClient {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    using Callback = std::function<void(HttpResponse)>;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    /// Abandons the unanswered requests.
    ~HttpClient();

    /// `done` runs in a later `poll`, with status 0 when the request failed or the deadline passed.
    void send(const std::string& url, HttpRequest request, Deadline deadline, Callback done);

    /// Moves the transfers on, waiting for the network no longer than `patience`.
    void poll(std::chrono::milliseconds patience = {});

    bool idle() const { return transfers_.empty(); }

private:
    class Transfer;

    void finish(void* handle, std::string error);
    void finishCompleted();
    void finishOverdue();

    void* multi_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace velmora
