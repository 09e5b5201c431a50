#include "platform/http/http_server.h"

#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/text/split.h"

namespace velmora {
namespace {

// A connection holds a thread until it closes, so there are many threads and idle connections close soon.
constexpr std::size_t kThreads = 128;
constexpr int kIdleSeconds = 2;
constexpr std::size_t kRequestsPerConnection = 1000;

// An oversized body is read to its end, up to this size, so that its sender gets to read the refusal.
constexpr std::size_t kMaxDiscardedBytes = 64UL * 1024 * 1024;

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;

HttpRequest HeadOf(const httplib::Request& source) {
    HttpRequest request;
    request.method = source.method;
    request.target = source.target;
    for (const auto& [name, value] : source.headers) {
        const auto [field, isFirst] = request.headers.emplace(LowerCase(name), value);
        if (!isFirst) field->second += "," + value;
    }
    return request;
}

/// Reads the body into the request, and returns 0 or the status with which to refuse it.
int ReadBody(const httplib::Request& source, const httplib::ContentReader& reader, HttpRequest& request) {
    std::size_t total = 0;
    std::string* target = &request.body;
    const auto append = [&](const char* data, std::size_t count) {
        total += count;
        if (total <= HttpServer::kMaxBodyBytes) target->append(data, count);
        return total <= kMaxDiscardedBytes;
    };
    const auto beginField = [&](const httplib::MultipartFormData& field) {
        total += field.name.size();
        const auto [entry, isFirst] = request.form.emplace(LowerCase(field.name), "");
        target = &entry->second;
        return isFirst && total <= HttpServer::kMaxBodyBytes;
    };
    const bool complete = source.is_multipart_form_data() ? reader(beginField, append) : reader(append);
    if (total > HttpServer::kMaxBodyBytes) return kTooLarge;
    return complete ? 0 : kBadRequest;
}

void Reply(HttpResponse answer, const httplib::Request& source, httplib::Response& response) {
    // Every answer is whole. The library would otherwise copy the body once for each range that was asked for.
    const_cast<httplib::Request&>(source).ranges.clear();
    response.status = answer.status;
    answer.headers.emplace("date", FormatHttpDate(WallClock()));
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    response.body = std::move(answer.body);
}

void Route(httplib::Server& server, HttpHandler& handler) {
    const auto withBody = [&handler](const httplib::Request& source, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
        HttpRequest request = HeadOf(source);
        const int refusal = ReadBody(source, reader, request);
        Reply(refusal == 0 ? handler.answer(request) : handler.refuse(HeadOf(source), refusal), source, response);
    };
    const auto withoutBody = [&handler](const httplib::Request& source, httplib::Response& response) {
        Reply(handler.answer(HeadOf(source)), source, response);
    };
    const httplib::Server::Handler unreadable = [&handler](const httplib::Request& source,
                                                           httplib::Response& response) {
        if (!response.has_header("date")) Reply(handler.refuse(HeadOf(source), response.status), source, response);
    };
    server.Get(".*", withoutBody).Post(".*", withBody).Put(".*", withBody).Delete(".*", withBody);
    server.set_error_handler(unreadable);
}

void Configure(httplib::Server& server, socket_t& listening) {
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_keep_alive_timeout(kIdleSeconds).set_keep_alive_max_count(kRequestsPerConnection);
    server.set_payload_max_length(kMaxDiscardedBytes).set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([&listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = socket;
    });
}

int Bind(httplib::Server& server, const std::string& address, int port) {
    socket_t listening = INVALID_SOCKET;
    Configure(server, listening);
    const int bound = port == 0 ? server.bind_to_any_port(address) : port;
    if (bound < 0 || (port != 0 && !server.bind_to_port(address, port))) {
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", address, port));
    }
    server.set_socket_options(nullptr);
    // The library queues five connections; one player's park browser opens more than that at once.
    listen(listening, SOMAXCONN);
    return bound;
}

}  // namespace

HttpServer::HttpServer(const std::string& address, int port, HttpHandler& handler)
    : server_(std::make_unique<httplib::Server>()), port_(Bind(*server_, address, port)) {
    Route(*server_, handler);
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that is not running yet would ignore being stopped.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server_->stop();
    listener_.join();
}

}  // namespace velmora
