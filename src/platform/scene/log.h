#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ref.h"

namespace velmora {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// A game's diagnostics. Receivers hear every message, also while the output is switched off.
class Log {
public:
    using Receiver = std::function<void(const std::string& message, const std::string& origin, LogType type)>;

    /// Switches the output to standard error on or off, unless it has been forced on.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void forceOutput() { forced_ = true; }
    void addReceiver(Receiver receiver) { receivers_.push_back({{}, false, std::move(receiver)}); }
    /// The receiver goes with its owner.
    void addReceiver(Object& owner, Receiver receiver) { receivers_.push_back({owner, true, std::move(receiver)}); }
    void write(LogType type, const std::string& message, const std::string& origin = {});

private:
    struct Subscription {
        Ref<Object> owner;
        bool owned;
        Receiver receiver;
    };

    bool enabled_ = true;
    bool forced_ = false;
    bool delivering_ = false;
    std::vector<Subscription> receivers_;
};

/// These write to the log of the current application, or to standard error when there is none.
void LogInfo(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
void LogException(const std::exception& error, const std::type_info& origin);

/// A type's name as the source spells it.
std::string TypeName(const std::type_info& type);

/// Runs a callback on behalf of `owner`; what it throws is logged, and the game goes on.
template <class Owner, class Callback>
void RunGuarded(const Owner& owner, Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& error) {
        LogException(error, typeid(owner));
    }
}

}  // namespace velmora
