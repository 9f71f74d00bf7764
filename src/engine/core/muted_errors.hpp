#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// While it lives, standard error goes nowhere. The system's sound and display libraries print there about every
/// device that they look for and do not find.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;

private:
    int saved_ = dup(STDERR_FILENO);
};

} // namespace engine
