#pragma once

#include <string>

#include "platform/cloud/cloud_store.h"

namespace velmora {

/// Who signed a request.
struct Caller {
    /// The name under which the caller owns objects. For a player it is a hash of the identity's id.
    std::string owner;
    /// The game's user id that the identity has named and holds, sealed into its session; empty for none.
    std::string userId;
    /// Where its request came from, as `HttpRequest::clientAddress` says; what an address may do counts there.
    std::string address;

    bool isOperator() const { return owner == CloudStore::kOperator; }
};

}  // namespace velmora
