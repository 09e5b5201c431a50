#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "platform/cloud/cloud_settings.h"
#include "platform/program/program.h"
#include "platform/program/stop_signal.h"
#include "platform/rooms/room_server.h"
#include "platform/storage/data_files.h"
#include "platform/storage/folder_lock.h"
#include "server/cloud_api.h"

namespace velmora {
namespace {

struct ServerOptions {
    std::string dataDir;
    std::string address = "127.0.0.1";
    std::uint16_t port = 8470;
    std::uint64_t storeLimit = velmora::CloudApi::kDefaultStoredBytes;
};

// What the store's files, the rooms' socket, the threads' own descriptors and the standard streams take, with room to
// spare; the other files that the process may open are the connections'.
constexpr rlim_t kFilesBesideConnections = 64;

// Each connection takes a file descriptor, and the usual default of 1,024 is fewer than a server of friends wants.
// Gives how many the process may open now.
rlim_t TakeEveryFileDescriptorAllowed() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    if (files.rlim_cur < files.rlim_max) {
        const rlim_t before = files.rlim_cur;
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) files.rlim_cur = before;
    }
    return files.rlim_cur;
}

// With fewer files than its fewest connections need, its accepts would fail before it was full, and it would never make
// room for a newcomer; with fewer connections, a few addresses would fill it. It says how to mend that, and stops.
std::size_t ConnectionsAllowed() {
    const rlim_t files = TakeEveryFileDescriptorAllowed();
    const rlim_t fewest = HttpServer::kFewestConnections + kFilesBesideConnections;
    if (files < fewest) {
        throw std::runtime_error(fmt::format(
            "its limit of open files is {}, and it needs at least {}: raise the hard limit (ulimit -Hn {} as root "
            "before starting it, or LimitNOFILE={} in its systemd unit)",
            files, fewest, fewest, fewest));
    }
    return HttpServer::ConnectionsFor(files - kFilesBesideConnections);
}

int Serve(const ServerOptions& options) {
    const std::size_t connections = ConnectionsAllowed();
    const StopSignal stop;
    const FolderLock lock(options.dataDir);
    CloudApi api(options.dataDir, DataPath("provision"), ReadBucketNames(Settings::shipped()));
    api.limitStoredBytesTo(static_cast<std::int64_t>(options.storeLimit));
    const HttpServer http(options.address, options.port, api, connections);
    const rooms::RoomServer rooms(options.address, static_cast<std::uint16_t>(http.port()),
                                  rooms::RoomServer::PerAddress::Bounded,
                                  [&api](const std::string& pass) { return api.admitToRooms(pass); });

    fmt::print("Listening on {} port {}\n", options.address, http.port());
    std::fflush(stdout);
    stop.wait();
    return 0;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    velmora::ServerOptions options;
    CLI::App commandLine("Serves Velmora's parks over HTTP and its rooms over UDP.", "velmora-server");
    commandLine.add_option("--data-dir", options.dataDir, "Where the store and the operator's credentials are kept")
        ->type_name("DIR")
        ->required();
    commandLine.add_option("--listen", options.address, "The address to listen on; 0.0.0.0 for every network")
        ->type_name("ADDRESS")
        ->capture_default_str();
    commandLine.add_option("--port", options.port, "The TCP and UDP port; 0 takes a free one")
        ->type_name("N")
        ->capture_default_str();
    commandLine
        .add_option("--store-limit", options.storeLimit, "The most that players may store in all, as 500MB or 20GB")
        ->transform(CLI::AsSizeValue(false).description(""))
        ->type_name("SIZE")
        ->default_str("10GB");
    return velmora::RunProgram(commandLine, argc, argv, [&options] { return velmora::Serve(options); });
}
