#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/application.h"

namespace velmora {

/// What the game asks of the machine it runs on. On a virtual clock it is an English device in the UTC zone that
/// opens no browser, so that a run is the same everywhere.
class Device : public Service {
public:
    Device();

    /// Milliseconds since 1970.
    std::int64_t utcMilliseconds() const;
    /// The same, shifted by the time zone.
    std::int64_t localMilliseconds() const;

    /// Opens an http, https or file address with the desktop's opener; any other text opens nothing, and so does a
    /// desktop without one.
    void openWebPage(const std::string& address) const;

    /// Two letters, such as "ja".
    std::string language;
    std::string model;
    std::string operatingSystem;
    /// Whether a network is up. The services in process work without one.
    std::function<bool()> isReachable;
    std::function<void(const std::string&)> browser;
};

}  // namespace velmora
