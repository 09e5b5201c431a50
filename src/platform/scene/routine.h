#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace velmora {

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::GameTime;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitSeconds(float seconds) {
    return {.seconds = seconds};
}
inline Wait WaitRealSeconds(float seconds) {
    return {.kind = Wait::Kind::RealTime, .seconds = seconds};
}
/// Resumes after this frame has been drawn.
inline Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}
/// Asks once a frame, from the next frame on.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

/// A procedure that runs across frames: a coroutine that awaits a `Wait`, started by `Component::startRoutine`.
/// Take parameters by value, and write it as a function: a lambda's captures do not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait or the end, and rethrows what the routine throws.
    void resume();
    bool isDone() const { return handle_.done(); }
    const Wait& wait() const { return handle_.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace velmora
