#pragma once

#include <optional>
#include <string_view>

#include "platform/http/http.h"

namespace velmora {

/// Whether the body is a form of several parts ("multipart/form-data").
bool IsMultipartForm(const HttpFields& headers);

/// The fields of such a body by lower-case name. Empty when it is malformed, or names a field twice.
std::optional<HttpFields> ParseMultipartForm(const HttpFields& headers, std::string_view body);

}  // namespace velmora
