#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

namespace test {

/// A virtual X server of its own, which listens on no network, for as long as this lives.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// As DISPLAY takes it.
    const std::string& display() const { return display_; }

private:
    FILE* output_ = nullptr;
    pid_t server_ = 0;
    std::string display_;
};

} // namespace test
