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
    /// Words the refusal of a request that was too large (413), whose headers were too large (431), that could not
    /// be read (400), or whose body would not fit beside the others being read (503). It has no body, and may have no
    /// headers either.
    virtual HttpResponse refuse(const HttpRequest& request, int status) = 0;
};

/// Serves plain HTTP for as long as it lives: one thread waits on every connection, and a few answer.
///
/// Nobody can make it spend much: a request must be read whole within a deadline, its headers and body are bounded,
/// and so are the connections from one address and in all, and the bodies and answers held at once. A new connection
/// from an address that holds as many as it may is closed at once. When the server holds as many as it may, it makes
/// room for a newcomer by closing a connection of the address that holds the most: one that lingers or waits for its
/// next request before one that is slow to send its request or to take its answer. One whose answer is being worked
/// out, or whose request or answer moves at a fair pace, is never closed; when nothing else may go, the newcomer is.
class HttpServer {
public:
    static constexpr std::size_t kMaxBodyBytes = 2UL * 1024 * 1024;
    static constexpr std::size_t kMaxHeaderBytes = 16UL * 1024;
    static constexpr std::size_t kMaxHeaderFields = 64;
    /// A household's games: five of them, a room's worth, each with the six that the game opens to a server at most.
    /// An IPv6 address counts by its first 56 bits, what a provider gives one household.
    static constexpr int kMaxConnectionsPerAddress = 32;
    /// The server takes as many connections in all as the files that it may open allow, within these. The most is
    /// what the memory of a small machine bears when each connection holds a request's largest headers.
    static constexpr std::size_t kFewestConnections = 256;
    static constexpr std::size_t kMostConnections = 16'384;
    /// Bodies above this size count against what one address, and all of them, may hold while they are read and
    /// answered, so that many connections sending large bodies at once cannot take much memory; when all is held, a
    /// body still being read from the address that holds the most makes way, as connections do. Smaller ones, which
    /// are nearly every request, are bounded by the connections alone: so many of them, each holding this much, take
    /// 128 MB.
    static constexpr std::size_t kUncountedBodyBytes = 8UL * 1024;
    static constexpr std::size_t kMaxBodyBytesPerAddress = 16UL * 1024 * 1024;
    static constexpr std::size_t kMaxBodyBytesInFlight = 256UL * 1024 * 1024;
    /// Answers are counted the same way while they are sent, against bounds of the same size, and make way likewise.
    /// A body that `HttpBodyPieces` gives is read and sent a piece of this size at a time, and holds one piece, so
    /// that the most connections there are, each taking its answer slowly, hold no more than the bound in all.
    static constexpr std::size_t kAnswerPieceBytes = kMaxBodyBytesInFlight / kMostConnections;
    static constexpr std::size_t kMaxAnswerBytesPerAddress = kMaxBodyBytesPerAddress;
    static constexpr std::size_t kMaxAnswerBytesInFlight = kMaxBodyBytesInFlight;
    /// A request or an answer keeps a fair pace while it has moved at least this much a second since it began, after
    /// a moment's grace, and a body also at least as fast as its deadline asks, its length in that time: the slowest
    /// links that players use, 256 kbit/s, do that. Only a connection that waits, lingers or falls behind may be closed
    /// to make room.
    static constexpr std::size_t kFairBytesPerSecond = 32UL * 1024;

    /// Whom the connections and requests from that address count against, as `HttpRequest::clientAddress` says.
    /// Empty for a text that is no address.
    static std::string ClientOf(const std::string& address);
    /// How many connections it takes when it may keep that many files open for them.
    static std::size_t ConnectionsFor(std::size_t files);

    /// Port 0 takes any free one. Throws std::runtime_error when it cannot listen there.
    HttpServer(const std::string& address, int port, HttpHandler& handler,
               std::size_t maxConnections = kMostConnections);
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
