#include "platform/http/http_server.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/format.h>

#include "platform/http/multipart.h"
#include "platform/text/split.h"

namespace velmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using namespace std::chrono_literals;

// The store blocks, so answers are worked out beside the thread that waits on the connections.
constexpr std::size_t kWorkers = 8;
// A connection must start a request this soon, and send the whole of it, or take its answer, within the deadline.
constexpr auto kIdleTime = 5s;
constexpr auto kRequestTime = 10s;
constexpr std::size_t kRequestsPerConnection = 1000;
// A refused request is read on, up to this size, so that its sender gets to read the refusal.
constexpr std::size_t kMaxDiscardedBytes = 64UL * 1024 * 1024;
constexpr std::size_t kReadBytes = 16UL * 1024;
// A connection that waits for its next request holds a small buffer only, which most requests fit whole.
constexpr std::size_t kFirstReadBytes = 2UL * 1024;
// Accepting fails while every file descriptor is taken; it is tried again after a pause.
constexpr auto kAcceptPause = 50ms;
// What a request or an answer moves in its first moment is not held against it: a round trip or two on any link.
constexpr auto kPaceGrace = 250ms;

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kHeadersTooLarge = 431;
constexpr int kInternal = 500;
constexpr int kBusy = 503;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// A provider gives a household an IPv6 network of this many bits, or a longer one.
constexpr std::size_t kHouseholdNetworkBytes = 7;

std::string ClientAddressOf(const asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + kHouseholdNetworkBytes, bytes.end(), 0);
    return fmt::format("{}/{}", asio::ip::address_v6(bytes).to_string(), kHouseholdNetworkBytes * 8);
}

HttpRequest HeadOf(const http::request<http::string_body>& source, const std::string& clientAddress) {
    HttpRequest request;
    request.method = std::string(source.method_string());
    request.target = std::string(source.target());
    request.clientAddress = clientAddress;
    for (const auto& field : source) {
        const auto [entry, isFirst] = request.headers.emplace(LowerCase(field.name_string()), field.value());
        if (!isFirst) entry->second += "," + std::string(field.value());
    }
    return request;
}

bool IsServed(std::string_view method) {
    return method == "GET" || method == "HEAD" || method == "POST" || method == "PUT" || method == "DELETE";
}

/// What a connection is doing, in the order in which one is closed to make room: the first loses the least.
enum class Stage { Lingering, Idle, Reading, Replying, Answering };

/// What connections hold that is bounded for each address and in all.
enum class Holding { Connections, BodyBytes, AnswerBytes };

class Connection;

/// What the connections of each address hold, connections or the bytes of bodies, within a bound on both, and which
/// of them to close when all is taken.
class Holdings {
public:
    Holdings(std::size_t mostInAll, std::size_t mostFromOne) : mostInAll_(mostInAll), mostFromOne_(mostFromOne) {}

    /// Adds what it holds, closing others to make room when all is taken. False, adding nothing, when its address
    /// would hold more than it may, or when no other address holds enough more than its own.
    bool add(const std::string& key, Connection* connection, std::size_t amount);
    /// Nothing when it holds nothing here, having been closed to make room.
    void remove(const std::string& key, Connection* connection);

private:
    struct Address {
        std::size_t total = 0;
        std::map<Connection*, std::size_t> byConnection;
    };
    struct Held {
        std::string key;
        Connection* connection;
    };

    std::optional<Held> victimBeside(std::size_t newcomersHeld, std::size_t amount) const;
    std::size_t heldBy(const std::string& key) const;

    std::size_t mostInAll_;
    std::size_t mostFromOne_;
    std::size_t total_ = 0;
    std::map<std::string, Address> byAddress_;
    // The addresses by how much they hold.
    std::set<std::pair<std::size_t, std::string>> bySize_;
};

}  // namespace

/// Accepts connections, counts them, and owns the threads.
class HttpServer::Listener {
public:
    Listener(const std::string& address, int port, HttpHandler& handler, std::size_t maxConnections);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    int port() const { return acceptor_.local_endpoint().port(); }

    HttpHandler& handler() { return handler_; }
    asio::thread_pool& workers() { return workers_; }

    /// False when the address holds as much as it may, or the server does and cannot make room: a connection, or the
    /// bytes of a body or an answer, which fit once connections of the addresses that hold the most have made way.
    bool hold(Holding what, const std::string& key, Connection* connection, std::size_t amount);
    void release(Holding what, const std::string& key, Connection* connection);

private:
    void accept();
    void take(tcp::socket socket);

    HttpHandler& handler_;
    std::mutex countMutex_;
    // By Holding.
    std::array<Holdings, 3> holdings_;
    // The connections are destroyed with the loop, and release their counts then.
    asio::io_context loop_;
    asio::thread_pool workers_{kWorkers};
    tcp::acceptor acceptor_{loop_};
    asio::steady_timer acceptPause_{loop_};
    std::thread thread_;
};

namespace {

/// One client's connection, from its first byte to its close. Everything but the answer, and the reading of the pieces
/// of a body that comes in pieces, runs on the loop's thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, HttpServer::Listener& listener, std::string clientAddress)
        : stream_(std::move(socket)), listener_(listener), clientAddress_(std::move(clientAddress)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        for (const Holding what : {Holding::BodyBytes, Holding::AnswerBytes, Holding::Connections}) {
            listener_.release(what, clientAddress_, this);
        }
    }

    void start() { awaitRequest(); }

    Stage stage() const { return stage_; }

    /// Whether closing it now to make room is allowed: it lingers, waits, or sends its request or takes its answer
    /// slower than a fair pace.
    bool mayMakeWay(std::chrono::steady_clock::time_point now) const {
        if (stage_ == Stage::Lingering || stage_ == Stage::Idle) return true;
        if (stage_ == Stage::Answering) return false;
        const double seconds = std::chrono::duration<double>(now - paceStart_ - kPaceGrace).count();
        return seconds > 0 && static_cast<double>(moved_) < static_cast<double>(pace_) * seconds;
    }

    /// Closes it at once, to make room for another.
    void makeWay() { close(); }

private:
    using Parser = http::request_parser<http::string_body>;

    void begin(Stage stage, std::size_t pace = HttpServer::kFairBytesPerSecond) {
        stage_ = stage;
        paceStart_ = std::chrono::steady_clock::now();
        moved_ = 0;
        pace_ = pace;
    }

    /// Waits, for a short while only, for the first byte of the next request.
    void awaitRequest() {
        if (buffer_.size() > 0) return readHeader();
        begin(Stage::Idle);
        buffer_.shrink_to_fit();
        stream_.expires_after(kIdleTime);
        stream_.async_read_some(buffer_.prepare(kFirstReadBytes),
                                [self = shared_from_this()](const ErrorCode& error, std::size_t count) {
                                    if (error) return;
                                    self->buffer_.commit(count);
                                    self->readHeader();
                                });
    }

    // Headers come whole in a packet or two: those that take longer than the grace fall behind.
    void readHeader() {
        begin(Stage::Reading);
        stream_.expires_after(kRequestTime);
        parser_.emplace();
        parser_->header_limit(HttpServer::kMaxHeaderBytes);
        parser_->body_limit(HttpServer::kMaxBodyBytes);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](const ErrorCode& error, auto) { self->onHeader(error); });
    }

    void onHeader(const ErrorCode& error) {
        if (error) return refuseUnread(error);
        if (std::distance(parser_->get().begin(), parser_->get().end()) >
            static_cast<std::ptrdiff_t>(HttpServer::kMaxHeaderFields)) {
            return refuse(kHeadersTooLarge);
        }
        if (!IsServed(parser_->get().method_string())) return refuse(kBadRequest);
        const std::size_t bytes = bodyBytes();
        if (!holdBytes(Holding::BodyBytes, bytes)) return refuse(kBusy);
        // A body must come whole within the request's deadline, and keeps a fair pace while it can.
        const auto secondsToCome = static_cast<std::size_t>(std::chrono::seconds(kRequestTime).count());
        begin(Stage::Reading, std::max(HttpServer::kFairBytesPerSecond, bytes / secondsToCome));
        if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
            asio::async_write(stream_, asio::buffer(kContinue),
                              [self = shared_from_this()](const ErrorCode& failed, std::size_t /*count*/) {
                                  if (!failed) self->readBody();
                              });
            return;
        }
        readBody();
    }

    void readBody() {
        if (parser_->is_done()) return answer();
        http::async_read_some(stream_, buffer_, *parser_,
                              [self = shared_from_this()](const ErrorCode& error, std::size_t count) {
                                  if (error) return self->refuseUnread(error);
                                  self->moved_ += count;
                                  self->readBody();
                              });
    }

    /// The body that is to come: its declared length, or the largest body when it comes in chunks; a request that
    /// declares neither has none.
    std::size_t bodyBytes() const {
        const auto length = parser_->content_length();
        const std::size_t largest = parser_->chunked() ? HttpServer::kMaxBodyBytes : 0;
        return length ? std::min<std::size_t>(*length, HttpServer::kMaxBodyBytes) : largest;
    }

    /// Counts the bytes of a body or an answer against what all connections may hold at once; small ones are not
    /// counted. A body is let go when the answer goes out, an answer once it has gone.
    bool holdBytes(Holding what, std::size_t bytes) {
        return bytes <= HttpServer::kUncountedBodyBytes || listener_.hold(what, clientAddress_, this, bytes);
    }

    /// A request that broke off or broke a rule while it was read.
    void refuseUnread(const ErrorCode& error) {
        if (error == http::error::header_limit || error == http::error::buffer_overflow) {
            return refuse(kHeadersTooLarge);
        }
        if (error == http::error::body_limit) return refuse(kTooLarge);
        // A client that went away or ran out of time hears nothing; one that sent nonsense is told so.
        if (error == beast::error::timeout || error == http::error::end_of_stream || error == asio::error::eof ||
            error == asio::error::connection_reset || error == http::error::partial_message ||
            error == asio::error::operation_aborted) {
            return close();
        }
        refuse(kBadRequest);
    }

    void answer() {
        HttpRequest request = HeadOf(parser_->get(), clientAddress_);
        const bool keepOpen = parser_->get().keep_alive() && ++answered_ < kRequestsPerConnection;
        const bool isHead = request.method == "HEAD";
        if (IsMultipartForm(request.headers)) {
            auto form = ParseMultipartForm(request.headers, parser_->get().body());
            if (!form) return refuse(kBadRequest);
            request.form = std::move(*form);
        } else {
            request.body = std::move(parser_->get().body());
        }
        parser_.reset();
        stage_ = Stage::Answering;
        // The loop moves on to other connections while the answer is worked out.
        asio::post(listener_.workers(), [self = shared_from_this(), request = std::move(request), keepOpen,
                                         isHead]() mutable {
            HttpResponse answer = self->answerOnWorker(request);
            // Only the head is kept, to word a refusal.
            request.body = {};
            request.form = {};
            const auto loop = self->stream_.get_executor();
            asio::post(loop, [self = std::move(self), answer = std::move(answer), head = std::move(request), keepOpen,
                              isHead]() mutable { self->reply(std::move(answer), head, keepOpen, isHead); });
        });
    }

    HttpResponse answerOnWorker(const HttpRequest& request) {
        try {
            return listener_.handler().answer(request);
        } catch (const std::exception& error) {
            fmt::print(stderr, "A request could not be answered: {}\n", error.what());
            return {kInternal, {}, {}};
        }
    }

    /// Answers with the handler's refusal and closes, once the client has had time to read it.
    void refuse(int status) {
        HttpRequest head =
            parser_ && parser_->is_header_done() ? HeadOf(parser_->get(), clientAddress_) : HttpRequest{};
        head.clientAddress = clientAddress_;
        parser_.reset();
        reply(listener_.handler().refuse(head, status), head, false, false);
    }

    void reply(HttpResponse answer, const HttpRequest& head, bool keepOpen, bool isHead) {
        listener_.release(Holding::BodyBytes, clientAddress_, this);
        if (!holdAnswer(answer)) {
            answer = listener_.handler().refuse(head, kBusy);
            keepOpen = false;
        }
        begin(Stage::Replying);
        stream_.expires_after(kRequestTime);
        answer.headers.emplace("date", FormatHttpDate(WallClock()));
        if (answer.pieces.read) return replyInPieces(std::move(answer), keepOpen, isHead);
        response_ = {};
        response_.result(static_cast<unsigned>(answer.status));
        for (const auto& [name, value] : answer.headers) response_.set(name, value);
        response_.keep_alive(keepOpen);
        response_.content_length(answer.body.size());
        if (!isHead) response_.body() = std::move(answer.body);
        serializer_.emplace(response_);
        writeSome(keepOpen);
    }

    /// What the answer holds while it is sent: its body, or one piece of it. False when that does not fit.
    bool holdAnswer(const HttpResponse& answer) {
        return holdBytes(Holding::AnswerBytes, answer.pieces.read
                                                   ? std::min(answer.pieces.size, HttpServer::kAnswerPieceBytes)
                                                   : answer.body.size());
    }

    // Sent a little at a time, so that its pace can be seen.
    void writeSome(bool keepOpen) {
        http::async_write_some(stream_, *serializer_,
                               [self = shared_from_this(), keepOpen](const ErrorCode& error, std::size_t count) {
                                   if (error) return self->close();
                                   self->moved_ += count;
                                   if (!self->serializer_->is_done()) return self->writeSome(keepOpen);
                                   self->serializer_.reset();
                                   self->response_ = {};
                                   self->replied(keepOpen);
                               });
    }

    void replyInPieces(HttpResponse answer, bool keepOpen, bool isHead) {
        head_ = {};
        head_.result(static_cast<unsigned>(answer.status));
        for (const auto& [name, value] : answer.headers) head_.set(name, value);
        head_.keep_alive(keepOpen);
        head_.content_length(answer.pieces.size);
        pieces_ = std::move(answer.pieces);
        sent_ = isHead ? pieces_.size : 0;
        http::async_write(stream_, head_,
                          [self = shared_from_this(), keepOpen](const ErrorCode& error, std::size_t /*count*/) {
                              if (error) return self->close();
                              self->sendPiece(keepOpen);
                          });
    }

    /// Reads the next piece beside the loop, since the store may block, and sends it once it is read.
    void sendPiece(bool keepOpen) {
        if (sent_ >= pieces_.size) {
            pieces_ = {};
            return replied(keepOpen);
        }
        asio::post(listener_.workers(), [self = shared_from_this(), keepOpen] {
            std::string piece;
            try {
                piece = self->pieces_.read(self->sent_,
                                           std::min(HttpServer::kAnswerPieceBytes, self->pieces_.size - self->sent_));
            } catch (const std::exception&) {
                // Cut short: the client sees that the body did not come whole.
            }
            const auto loop = self->stream_.get_executor();
            asio::post(loop, [self, piece = std::move(piece), keepOpen]() mutable {
                if (piece.empty()) return self->close();
                self->piece_ = std::move(piece);
                self->stream_.expires_after(kRequestTime);
                asio::async_write(self->stream_, asio::buffer(self->piece_),
                                  [self, keepOpen](const ErrorCode& error, std::size_t count) {
                                      if (error) return self->close();
                                      self->moved_ += count;
                                      self->sent_ += count;
                                      self->sendPiece(keepOpen);
                                  });
            });
        });
    }

    void replied(bool keepOpen) {
        piece_ = {};
        listener_.release(Holding::AnswerBytes, clientAddress_, this);
        keepOpen ? awaitRequest() : closeAfterReading();
    }

    /// Sends no more, and reads on until the client closes, so that it reads the answer rather than a reset.
    void closeAfterReading() {
        stage_ = Stage::Lingering;
        ErrorCode ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        buffer_.clear();
        discard();
    }

    void discard() {
        stream_.async_read_some(buffer_.prepare(kReadBytes),
                                [self = shared_from_this()](const ErrorCode& error, std::size_t count) {
                                    self->discarded_ += count;
                                    if (error || self->discarded_ > kMaxDiscardedBytes) return self->close();
                                    self->buffer_.clear();
                                    self->discard();
                                });
    }

    void close() {
        ErrorCode ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

    beast::tcp_stream stream_;
    HttpServer::Listener& listener_;
    std::string clientAddress_;
    // Holds at most a header, which must fit whole, and what arrived with it.
    beast::flat_buffer buffer_{HttpServer::kMaxHeaderBytes + kReadBytes};
    std::optional<Parser> parser_;
    http::response<http::string_body> response_;
    std::optional<http::response_serializer<http::string_body>> serializer_;
    // An answer whose body comes in pieces: its head, what gives the pieces, the piece being sent, and how much of the
    // body has gone.
    http::response<http::empty_body> head_;
    HttpBodyPieces pieces_;
    std::string piece_;
    std::size_t sent_ = 0;
    std::size_t answered_ = 0;
    std::size_t discarded_ = 0;
    Stage stage_ = Stage::Idle;
    // What the request or answer under way has moved since it began, and the pace that it must keep.
    std::chrono::steady_clock::time_point paceStart_;
    std::size_t moved_ = 0;
    std::size_t pace_ = 0;
};

std::size_t Holdings::heldBy(const std::string& key) const {
    const auto held = byAddress_.find(key);
    return held == byAddress_.end() ? 0 : held->second.total;
}

bool Holdings::add(const std::string& key, Connection* connection, std::size_t amount) {
    const std::size_t held = heldBy(key);
    if (held + amount > mostFromOne_) return false;
    while (total_ + amount > mostInAll_) {
        const std::optional<Held> victim = victimBeside(held, amount);
        if (!victim) return false;
        remove(victim->key, victim->connection);
        victim->connection->makeWay();
    }
    Address& address = byAddress_[key];
    bySize_.erase({address.total, key});
    address.total += amount;
    address.byConnection[connection] += amount;
    bySize_.emplace(address.total, key);
    total_ += amount;
    return true;
}

// The address that holds the most gives up what loses the least, so long as it then still holds as much as the
// newcomer's would: strangers who hold much from each address make way for a household's games, but not for each
// other's.
std::optional<Holdings::Held> Holdings::victimBeside(std::size_t newcomersHeld, std::size_t amount) const {
    const auto now = std::chrono::steady_clock::now();
    for (auto entry = bySize_.rbegin(); entry != bySize_.rend() && entry->first > newcomersHeld + amount; ++entry) {
        std::optional<std::pair<Connection*, std::size_t>> least;
        for (const auto& [connection, holds] : byAddress_.at(entry->second).byConnection) {
            if (connection->mayMakeWay(now) && (!least || connection->stage() < least->first->stage())) {
                least.emplace(connection, holds);
            }
        }
        if (least && entry->first - least->second >= newcomersHeld + amount) return Held{entry->second, least->first};
    }
    return std::nullopt;
}

void Holdings::remove(const std::string& key, Connection* connection) {
    const auto address = byAddress_.find(key);
    if (address == byAddress_.end()) return;
    const auto held = address->second.byConnection.find(connection);
    if (held == address->second.byConnection.end()) return;
    bySize_.erase({address->second.total, key});
    address->second.total -= held->second;
    total_ -= held->second;
    address->second.byConnection.erase(held);
    if (address->second.byConnection.empty()) {
        byAddress_.erase(address);
    } else {
        bySize_.emplace(address->second.total, key);
    }
}

}  // namespace

HttpServer::Listener::Listener(const std::string& address, int port, HttpHandler& handler, std::size_t maxConnections)
    : handler_(handler),
      holdings_{Holdings(maxConnections, kMaxConnectionsPerAddress),
                Holdings(kMaxBodyBytesInFlight, kMaxBodyBytesPerAddress),
                Holdings(kMaxAnswerBytesInFlight, kMaxAnswerBytesPerAddress)} {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
        acceptor_.open(endpoint.protocol());
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        acceptor_.bind(endpoint);
        acceptor_.listen(asio::socket_base::max_listen_connections);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", address, port));
    }
    accept();
    thread_ = std::thread([this] {
        // What fails in one connection's step must not end the others'.
        while (true) {
            try {
                loop_.run();
                return;
            } catch (const std::exception& error) {
                fmt::print(stderr, "A connection failed: {}\n", error.what());
            }
        }
    });
}

HttpServer::Listener::~Listener() {
    loop_.stop();
    thread_.join();
    workers_.join();
}

bool HttpServer::Listener::hold(Holding what, const std::string& key, Connection* connection, std::size_t amount) {
    const std::scoped_lock lock(countMutex_);
    return holdings_.at(static_cast<std::size_t>(what)).add(key, connection, amount);
}

void HttpServer::Listener::release(Holding what, const std::string& key, Connection* connection) {
    const std::scoped_lock lock(countMutex_);
    holdings_.at(static_cast<std::size_t>(what)).remove(key, connection);
}

void HttpServer::Listener::accept() {
    acceptor_.async_accept([this](const ErrorCode& error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error) {
            acceptPause_.expires_after(kAcceptPause);
            acceptPause_.async_wait([this](const ErrorCode& stopped) {
                if (!stopped) accept();
            });
            return;
        }
        take(std::move(socket));
        accept();
    });
}

void HttpServer::Listener::take(tcp::socket socket) {
    ErrorCode error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;
    socket.set_option(tcp::no_delay(true), error);
    const std::string client = ClientAddressOf(peer.address());
    auto connection = std::make_shared<Connection>(std::move(socket), *this, client);
    // Refused, it closes as it goes.
    if (hold(Holding::Connections, client, connection.get(), 1)) connection->start();
}

std::string HttpServer::ClientOf(const std::string& address) {
    ErrorCode error;
    const asio::ip::address parsed = asio::ip::make_address(address, error);
    return error ? std::string() : ClientAddressOf(parsed);
}

std::size_t HttpServer::ConnectionsFor(std::size_t files) {
    return std::clamp(files, kFewestConnections, kMostConnections);
}

HttpServer::HttpServer(const std::string& address, int port, HttpHandler& handler, std::size_t maxConnections)
    : listener_(std::make_unique<Listener>(address, port, handler, maxConnections)), port_(listener_->port()) {}

HttpServer::~HttpServer() = default;

}  // namespace velmora
