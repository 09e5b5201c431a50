#pragma once

#include <list>
#include <string>
#include <string_view>

#include "platform/scene/application.h"

namespace velmora {

/// The delayed calls and routines of a scene's components.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}

    void invoke(Component& owner, std::string_view name, float seconds, Action action);
    bool isInvoking(const Component& owner, std::string_view name) const;
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    void start(Component& owner, Routine routine);

    /// Runs the calls that are due, earliest first. A call that they schedule waits for the next frame.
    void runDueCalls();
    void resumeRoutines();
    void resumeEndOfFrameRoutines();
    /// Drops what has ended and what belonged to destroyed components.
    void sweep();

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        double due;
        std::uint64_t serial;
        Action action;
    };

    struct Task {
        Ref<Component> owner;  // Empty once it has ended.
        Routine routine;
        double due = 0;
        std::uint64_t frame = 0;
    };

    double clockOf(const Wait& wait) const;
    bool isDue(const Task& task) const;
    void resume(Task& task);

    const Time& time_;
    std::uint64_t nextSerial_ = 0;
    std::list<Call> calls_;  // By due time.
    std::list<Task> tasks_;
};

}  // namespace velmora
