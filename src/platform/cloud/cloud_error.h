/*
 * Carries a refusal as an exception: what() holds the message, code() the provider's name for it
 * and status() the HTTP status, which is 400 unless the thrower gives another.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace velmora {

/// A refused cloud request, under the name and HTTP status that the provider gives that refusal.
class CloudError : public std::runtime_error {
public:
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kTooLarge = 413;
    static constexpr int kHeadersTooLarge = 431;
    static constexpr int kBusy = 503;
    static constexpr int kInternal = 500;
    static constexpr int kNotImplemented = 501;

    CloudError(std::string code, const std::string& message, int status = kBadRequest)
        : std::runtime_error(message), code_(std::move(code)), status_(status) {}

    // Leaves the status at its default, so a refusal made here has the code ValidationException
    // and status 400.
    static CloudError invalid(const std::string& message) { return {"ValidationException", message}; }

    const std::string& code() const { return code_; }
    int status() const { return status_; }

private:
    std::string code_;
    int status_;
};

}  // namespace velmora
