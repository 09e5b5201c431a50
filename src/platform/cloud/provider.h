#pragma once

#include <chrono>
#include <string>

#include "platform/cloud/backend.h"
#include "platform/cloud/signature.h"
#include "platform/http/http.h"

namespace velmora {

// The game's requests and their replies in the cloud provider's wire format.

/// One of the provider's services.
struct Endpoint {
    std::string url;  ///< Scheme, host and port, without a path.
    std::string region;
};

struct ProviderSettings {
    std::string identityPool;
    Endpoint identity;
    Endpoint tables;
    Endpoint objects;
    Endpoint functions;
};

const Endpoint& EndpointFor(const CloudRequest& request, const ProviderSettings& settings);

/// The HTTP form of a request, signed as of `now`.
HttpRequest EncodeRequest(const CloudRequest& request, const Endpoint& endpoint, const Credentials& credentials,
                          std::chrono::sys_seconds now);

/// A response that is not what the provider would answer to that request is a failure, whatever its status.
CloudReply DecodeReply(const CloudRequest& request, HttpResponse response);

/// The provider's name for a refusal, such as "NoSuchKey"; empty when the response carries none.
std::string ErrorCodeOf(const HttpResponse& response);

/// What went wrong, fit for the log: error bodies are left out because they can quote credentials.
std::string DescribeFailure(const HttpResponse& response);

}  // namespace velmora
