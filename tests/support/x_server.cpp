/*
 * Starts Xvfb through a shell and reads two numbers from the pipe: the process number that the
 * shell prints before `exec`, and the display that Xvfb picks and reports.
 */
#include "support/x_server.hpp"

#include <csignal>
#include <stdexcept>

namespace test {

XServer::XServer() {
    output_ = popen("echo $$; exec Xvfb -displayfd 1 -nolisten tcp -screen 0 640x480x24 2>/dev/null", "r");
    if (!output_)
        throw std::runtime_error("Xvfb could not be started");
    int number = -1;
    // Blocks until Xvfb has written its display number, which it does once it is ready for
    // clients.
    if (std::fscanf(output_, "%d %d", &server_, &number) != 2) {
        pclose(output_);
        throw std::runtime_error("Xvfb gave no display");
    }
    display_ = ":" + std::to_string(number);
}

XServer::~XServer() {
    // The signal goes first, since `pclose` waits for the server to end.
    kill(server_, SIGTERM);
    pclose(output_);
}

} // namespace test
