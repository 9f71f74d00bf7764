/*
 * Lowers the process's soft limit on file size to zero, so that writes to files fail, and restores
 * the limit and the signal handler on destruction.
 */
#pragma once

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace test {

/// While it lives, no file can be written to.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit nothing{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usual_handler_);
        std::clearerr(stderr);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_{};
    // Member initialisers run before the constructor's body, so the signal is already ignored when
    // the limit drops. By default it ends the process; ignored, it lets the write fail with EFBIG.
    sighandler_t usual_handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace test
