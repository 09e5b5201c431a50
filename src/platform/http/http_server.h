#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "platform/http/http.h"

namespace httplib {
class Server;
}

namespace velmora {

/// What answers a server's requests. It is called from several threads at once.
class HttpHandler {
public:
    HttpHandler() = default;
    HttpHandler(const HttpHandler&) = delete;
    HttpHandler& operator=(const HttpHandler&) = delete;
    virtual ~HttpHandler() = default;

    virtual HttpResponse answer(const HttpRequest& request) = 0;
    /// Words the refusal of a request that was too large (413) or could not be read. It has no body.
    virtual HttpResponse refuse(const HttpRequest& request, int status) = 0;
};

/// Serves plain HTTP on threads of its own for as long as it lives.
class HttpServer {
public:
    static constexpr std::size_t kMaxBodyBytes = 2UL * 1024 * 1024;

    /// Port 0 takes any free one. Throws std::runtime_error when it cannot listen there.
    HttpServer(const std::string& address, int port, HttpHandler& handler);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    /// Finishes the requests that are being answered.
    ~HttpServer();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread listener_;
};

}  // namespace velmora
