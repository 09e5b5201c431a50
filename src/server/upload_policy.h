#pragma once

#include <chrono>
#include <string>

#include "platform/http/http.h"

namespace velmora {

/// Throws CloudError unless the form's policy is still valid, and its conditions hold and name every field.
/// Only the policy is signed, so this is what ties a signature to one bucket and key.
void CheckUploadPolicy(const HttpFields& form, const std::string& bucket, std::chrono::sys_seconds now);

}  // namespace velmora
