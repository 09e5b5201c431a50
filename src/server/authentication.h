#pragma once

#include <chrono>
#include <string>

#include "platform/http/http.h"
#include "server/keyring.h"

namespace velmora {

// Both throw CloudError, under the name that the addressed service would use, unless the signature holds.

/// Checks the signature in a request's Authorization header.
Caller AuthenticateRequest(const HttpRequest& request, const std::string& service, const Keyring& keyring,
                           std::chrono::sys_seconds now);

/// Checks the signature of an upload form's policy, and that the policy allows this upload.
Caller AuthenticateUpload(const HttpFields& form, const std::string& bucket, const Keyring& keyring,
                          std::chrono::sys_seconds now);

}  // namespace velmora
