#pragma once

#include <filesystem>

#include "platform/cloud/signature.h"

namespace velmora {

/// The operator's keys from the data folder's "operator-credentials", which the first start writes: readable by
/// its owner only, in the format of the provider's command line. Throws when the file cannot be read or written.
Credentials LoadOperatorCredentials(const std::filesystem::path& dataFolder);

}  // namespace velmora
