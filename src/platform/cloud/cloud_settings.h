#pragma once

#include <optional>

#include "platform/cloud/cloud_store.h"
#include "platform/cloud/provider.h"
#include "platform/storage/settings.h"

namespace velmora {

BucketNames ReadBucketNames(const Settings& settings);

/// Where the cloud is: at `cloud.server` when that is set, else at the provider when `cloud.identityPool` is, each
/// service unless it has an endpoint of its own. Empty when neither is set. Throws `StartupError` for a bad URL.
std::optional<ProviderSettings> ReadProviderSettings(const Settings& settings);

}  // namespace velmora
