/*
 * Runs the delayed calls and the routines of components, by game time or real time. Calls wait in
 * a list sorted by due time; a routine's task notes its next due time and the current frame after
 * each resume. An empty owner marks a task as over, and sweep() removes it later, so the loops
 * over tasks_ need not erase while they walk.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

namespace velmora {
namespace {

// A delay of a whole number of frames must not slip by one more through rounding.
constexpr double kTolerance = 1e-5;

}  // namespace

void Scheduler::invoke(Component& owner, std::string_view name, float seconds, Action action) {
    const double due = time_.now + seconds - kTolerance;
    // Goes behind calls with the same due time, so that equal delays run in the order they were
    // asked for.
    const auto later = std::ranges::find_if(calls_, [due](const Call& call) { return call.due > due; });
    calls_.insert(later, {owner, std::string(name), due, nextSerial_++, std::move(action)});
}

bool Scheduler::isInvoking(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    calls_.remove_if([&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::cancelAll(const Component& owner) {
    calls_.remove_if([&](const Call& call) { return call.owner == &owner; });
}

void Scheduler::start(Component& owner, Routine routine) {
    // Runs the routine up to its first wait at once. A routine may start another one while tasks_
    // is being walked, as adding to a std::list leaves its iterators and references valid.
    if (owner.isAlive()) resume(tasks_.emplace_back(Task{owner, std::move(routine)}));
}

void Scheduler::runDueCalls() {
    // With nextSerial_ at 5 on entry, a call scheduled during this pass gets serial 5 or more and
    // is passed over, even with no delay.
    const auto isDueCall = [this, firstNew = nextSerial_](const Call& call) {
        return call.due <= time_.now && call.serial < firstNew;
    };
    for (;;) {
        // Searches from the front each time, because an action may add or cancel other calls.
        const auto next = std::ranges::find_if(calls_, isDueCall);
        if (next == calls_.end()) return;
        const Call call = std::move(*next);
        // Erased before it runs, so the action can schedule its own name again without cancelling
        // itself.
        calls_.erase(next);
        if (call.owner) RunGuarded(*call.owner, call.action);
    }
}

void Scheduler::resumeRoutines() {
    for (Task& task : tasks_) {
        if (!task.owner || !isDue(task)) continue;
        bool ready = !task.routine.wait().condition;
        // When the condition throws, ready stays false and the routine is not resumed.
        if (!ready) RunGuarded(*task.owner, [&] { ready = task.routine.wait().condition(); });
        if (ready) resume(task);
    }
}

void Scheduler::resumeEndOfFrameRoutines() {
    for (Task& task : tasks_) {
        if (task.owner && task.routine.wait().kind == Wait::Kind::EndOfFrame) resume(task);
    }
}

void Scheduler::sweep() {
    calls_.remove_if([](const Call& call) { return !call.owner; });
    tasks_.remove_if([](const Task& task) { return !task.owner; });
}

double Scheduler::clockOf(const Wait& wait) const {
    return wait.kind == Wait::Kind::RealTime ? time_.real : time_.now;
}

bool Scheduler::isDue(const Task& task) const {
    const Wait& wait = task.routine.wait();
    // The frame test makes even a zero wait last until the next frame: a NextFrame() awaited in
    // frame 7 is already due by the clock, but resumes in frame 8.
    return wait.kind != Wait::Kind::EndOfFrame && task.frame < time_.frame && task.due <= clockOf(wait);
}

void Scheduler::resume(Task& task) {
    RunGuarded(*task.owner, [&task] { task.routine.resume(); });
    // A routine that threw counts as done too, since it also stops at its final suspend. That
    // suspend keeps the promise alive, so the wait can still be read below.
    if (task.routine.isDone()) task.owner = nullptr;
    task.due = clockOf(task.routine.wait()) + task.routine.wait().seconds - kTolerance;
    task.frame = time_.frame;
}

}  // namespace velmora
