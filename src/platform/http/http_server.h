#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/http/http.h"

namespace velmora {

/// What answers a server's requests. It is called from several threads at once.
class HttpHandler {
public:
    HttpHandler() = default;
    HttpHandler(const HttpHandler&) = delete;
    HttpHandler& operator=(const HttpHandler&) = delete;
    virtual ~HttpHandler() = default;

    virtual HttpResponse answer(const HttpRequest& request) = 0;
    /// Words the refusal of a request that was too large (413), whose headers were too large (431) or that could not
    /// be read (400). It has no body, and may have no headers either.
    virtual HttpResponse refuse(const HttpRequest& request, int status) = 0;
};

/// Serves plain HTTP for as long as it lives: one thread waits on every connection, and a few answer.
///
/// Nobody can make it spend much: a request must be read whole within a deadline, its headers and body are bounded,
/// and so are the connections from one address and in all. Beyond those it closes a new connection at once.
class HttpServer {
public:
    static constexpr std::size_t kMaxBodyBytes = 2UL * 1024 * 1024;
    static constexpr std::size_t kMaxHeaderBytes = 16UL * 1024;
    static constexpr std::size_t kMaxHeaderFields = 64;
    static constexpr int kMaxConnections = 1024;
    /// An IPv6 address counts by its network, the first 64 bits, which one machine usually has whole.
    static constexpr int kMaxConnectionsPerAddress = 128;

    /// Port 0 takes any free one. Throws std::runtime_error when it cannot listen there.
    HttpServer(const std::string& address, int port, HttpHandler& handler);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    /// Finishes the requests that are being answered.
    ~HttpServer();

    int port() const { return port_; }

    /// What the connections see of the server.
    class Listener;

private:
    std::unique_ptr<Listener> listener_;
    int port_;
};

}  // namespace velmora
