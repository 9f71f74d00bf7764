#pragma once

#include "engine/render/bitmap.hpp"

#include <optional>
#include <string>
#include <sys/types.h>

namespace bench {

/// An X server of the benchmark's own, which draws into memory and listens on a local socket only, so that a real
/// window can be timed with what presenting costs. It is the display while it lives.
class VirtualDisplay {
public:
    /// Throws when Xvfb cannot be started.
    explicit VirtualDisplay(engine::Pixels size);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// What the server has spent of all its threads' CPU, in milliseconds.
    double cpu_milliseconds() const;

private:
    void stop();

    pid_t server_ = -1;
    std::optional<std::string> former_display_;
};

} // namespace bench
