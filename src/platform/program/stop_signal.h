#pragma once

#include <csignal>

namespace velmora {

/// Turns SIGTERM and SIGINT from the end of the process into something to wait for.
/// Make it before any thread is started: threads inherit it.
class StopSignal {
public:
    StopSignal() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGTERM);
        sigaddset(&signals_, SIGINT);
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }

    void wait() const {
        int received = 0;
        sigwait(&signals_, &received);
    }

private:
    sigset_t signals_{};
};

}  // namespace velmora
