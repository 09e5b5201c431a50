#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/provider.h"
#include "platform/http/http_client.h"
#include "platform/http/http_server.h"
#include "platform/storage/data_files.h"
#include "playtest/temp_dir.h"
#include "server/cloud_api.h"
#include "server/operator_credentials.h"

namespace velmora {

/// The server's HTTP on a free loopback port, over a store of its own, and a client that signs as the operator.
class LoopbackCloud {
public:
    /// `fill` may store rows before the server opens the store.
    explicit LoopbackCloud(const std::function<void(CloudStore&)>& fill = {},
                           std::size_t maxConnections = HttpServer::kMostConnections)
        : api_(Filled(folder_.path(), fill), DataPath("provision"), Buckets()),
          server_("127.0.0.1", 0, api_, maxConnections),
          endpoint_{fmt::format("http://127.0.0.1:{}", server_.port()), "us-east-2"},
          keys_(LoadOperatorCredentials(folder_.path())) {}

    int port() const { return server_.port(); }

    /// Sends a signed request; one that fails ends the benchmark with its answer.
    void send(benchmark::State& state, const CloudRequest& request) {
        using namespace std::chrono_literals;
        client_.send(endpoint_.url, EncodeRequest(request, endpoint_, keys_, WallClock()),
                     std::chrono::steady_clock::now() + 10s, [&state](const HttpResponse& response) {
                         if (!response.succeeded()) state.SkipWithError(response.body.c_str());
                     });
    }

    /// A signed request as it travels, for a client that sends it itself.
    std::string requestText(const CloudRequest& request) const {
        const HttpRequest encoded = EncodeRequest(request, endpoint_, keys_, WallClock());
        std::string text = fmt::format("{} {} HTTP/1.1\r\nContent-Length: {}\r\n", encoded.method, encoded.target,
                                       encoded.body.size());
        for (const auto& [name, value] : encoded.headers) text += name + ": " + value + "\r\n";
        return text + "\r\n" + encoded.body;
    }

    /// Waits until every request sent has its answer.
    void waitForAnswers() {
        using namespace std::chrono_literals;
        while (!client_.idle()) client_.poll(100ms);
    }

private:
    static BucketNames Buckets() { return ReadBucketNames(Settings::shipped()); }

    static const std::filesystem::path& Filled(const std::filesystem::path& folder,
                                               const std::function<void(CloudStore&)>& fill) {
        if (fill) fill(*CloudStore::open(folder, DataPath("provision"), Buckets()));
        return folder;
    }

    TempDir folder_;
    CloudApi api_;
    HttpServer server_;
    Endpoint endpoint_;
    Credentials keys_;
    HttpClient client_;
};

}  // namespace velmora
