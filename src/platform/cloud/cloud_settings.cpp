/*
 * Turns settings into bucket names by role and into one endpoint for each of four cloud services.
 * ReadProviderSettings first decides whether there is a remote cloud at all, and only then reads
 * the endpoints, so a bad URL goes unnoticed while both pool and server are empty.
 */
#include "platform/cloud/cloud_settings.h"

#include <fmt/format.h>

namespace velmora {
namespace {

/// velmora-server has one pool, and answers to any name.
constexpr const char* kServerPool = "velmora:00000000-0000-0000-0000-000000000000";

Endpoint ReadEndpoint(const Settings& settings, const std::string& service, std::string_view providerName) {
    const std::string& region = settings.text("cloud.regions." + service);
    std::string url = settings.text("cloud.endpoints." + service);
    if (url.empty()) url = settings.text("cloud.server");
    if (url.empty()) url = fmt::format("https://{}.{}.amazonaws.com", providerName, region);
    if (!HostOf(url)) throw StartupError(fmt::format("\"{}\" is not an address such as http://HOST:PORT", url));
    if (url.ends_with('/')) url.pop_back();
    return {url, region};
}

}  // namespace

BucketNames ReadBucketNames(const Settings& settings) {
    BucketNames buckets;
    for (const std::string role : {"imgFace", "imgFaceBot", "imgPark", "jsonPark"}) {
        buckets[role] = settings.text("cloud.buckets." + role);
    }
    return buckets;
}

std::optional<ProviderSettings> ReadProviderSettings(const Settings& settings) {
    const std::string& pool = settings.text("cloud.identityPool");
    if (pool.empty() && settings.text("cloud.server").empty()) return std::nullopt;
    // An empty pool can only mean here that cloud.server is set, so the server's pool name stands
    // in.
    return ProviderSettings{.identityPool = pool.empty() ? kServerPool : pool,
                            .identity = ReadEndpoint(settings, "identity", "cognito-identity"),
                            .tables = ReadEndpoint(settings, "tables", "dynamodb"),
                            .objects = ReadEndpoint(settings, "objects", "s3"),
                            .functions = ReadEndpoint(settings, "functions", "lambda")};
}

}  // namespace velmora
