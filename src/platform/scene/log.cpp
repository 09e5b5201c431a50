/*
 * Prints messages and passes them to the receivers of the current application's log. With no
 * application, a message is only printed.
 */
#include "platform/scene/log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/scene/application.h"

namespace velmora {
namespace {

void Print(LogType type, const std::string& message, const std::string& origin) {
    // In the order of `LogType`, whose value is the index.
    constexpr const char* kLabels[] = {"error", "assert", "warning", "log", "exception"};
    std::fprintf(stderr, "%s: %s%s%s\n", kLabels[static_cast<int>(type)], message.c_str(),
                 origin.empty() ? "" : ", in ", origin.c_str());
}

void Write(LogType type, const std::string& message, const std::string& origin = {}) {
    if (Application* application = Application::current()) {
        application->log().write(type, message, origin);
    } else {
        Print(type, message, origin);
    }
}

}  // namespace

void Log::write(LogType type, const std::string& message, const std::string& origin) {
    // Printing comes before the delivery check, so a message logged by a receiver is still
    // printed.
    if (enabled_ || forced_) Print(type, message, origin);
    // What a receiver logs is not handed back to it.
    if (std::exchange(delivering_, true)) return;
    // An ownerless receiver also has an empty `owner`; the `owned` flag keeps it from being
    // erased.
    std::erase_if(receivers_, [](const Subscription& entry) { return entry.owned && !entry.owner; });
    // Loops over a copy, because a receiver may add others and so reallocate the list. Those hear
    // the next message first.
    for (const Subscription& entry : std::vector(receivers_)) {
        RunGuarded(*this, [&] { entry.receiver(message, origin, type); });
    }
    delivering_ = false;
}

void LogInfo(const std::string& message) {
    Write(LogType::Log, message);
}

void LogWarning(const std::string& message) {
    Write(LogType::Warning, message);
}

void LogError(const std::string& message) {
    Write(LogType::Error, message);
}

void LogException(const std::exception& error, const std::type_info& origin) {
    Write(LogType::Exception, error.what(), TypeName(origin));
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`. It gives null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace velmora
