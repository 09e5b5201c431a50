#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http.h"

namespace velmora {

// Signature Version 4, shared by the client that signs and the server that checks.

inline constexpr std::string_view kSignatureAlgorithm = "AWS4-HMAC-SHA256";
/// The time of a signature, as a pattern for FormatUtc.
inline constexpr const char* kSignatureTime = "%Y%m%dT%H%M%SZ";

struct Credentials {
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;  ///< Empty for an operator's lasting keys.
};

/// Where and when a signature is valid.
struct SigningScope {
    std::string time;  ///< In the form of kSignatureTime.
    std::string region;
    std::string service;

    /// "20150830/us-east-1/s3/aws4_request"
    std::string text() const;
};

/// The signature of any text, such as an upload policy, in hexadecimal.
std::string SignText(std::string_view text, std::string_view secretKey, const SigningScope& scope);

/// The signature of a request over the named headers and the hash of its body.
std::string RequestSignature(const HttpRequest& request, const std::vector<std::string>& signedHeaders,
                             std::string_view bodyHash, std::string_view secretKey, const SigningScope& scope);

/// Signs all of a request's headers, among which "host" must be, and adds the headers that carry the signature.
void SignRequest(HttpRequest& request, const Credentials& credentials, const SigningScope& scope);

/// Adds to an upload form the policy that allows exactly its fields until `expiry`, and that policy's signature.
void SignUploadForm(HttpFields& form, const std::string& bucket, std::chrono::sys_seconds expiry,
                    const Credentials& credentials, const SigningScope& scope);

}  // namespace velmora
