/*
 * Owns the coroutine frame and hands an exception thrown inside it to the caller of resume().
 */
#include "platform/scene/routine.h"

namespace velmora {

Routine::~Routine() {
    // Null after a move.
    if (handle_) handle_.destroy();
}

void Routine::resume() {
    handle_.resume();
    if (const auto failure = std::exchange(handle_.promise().failure, {})) std::rethrow_exception(failure);
}

}  // namespace velmora
