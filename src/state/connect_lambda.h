#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace velmora {

/// The client of the cloud function that tells the server's time.
class ConnectLambda : public Component {
public:
    /// Starts the cloud service, which from then on delivers its replies once a frame.
    static void Init();
    /// Sets the server clock of `DB` and runs `actSuccess`, or leaves the clock as it is and runs `actFailed`.
    void GetUtcTime(const Action& actSuccess, const Action& actFailed);
};

/// What the second member of the function's reply holds after its first colon, braces removed; empty when
/// there is no such thing.
std::string ServerTimeValue(std::string reply);

/// The milliseconds since 1970 in the second member of the function's reply, quoted or not. Empty for any other
/// reply, and for a value of ten characters or fewer, a time in seconds among them.
std::optional<double> ParseServerTime(const std::string& reply);

}  // namespace velmora
