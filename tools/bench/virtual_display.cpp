/*
 * Starts Xvfb as a child process and makes it the display of this process for as long as the
 * object lives. The constructor forks, waits on a pipe until the server has written the number it
 * chose, and puts that into DISPLAY, so a window must be opened after it. The destructor ends the
 * server and puts the former value back. The CPU time is read from the child's entry in /proc.
 */
#include "virtual_display.hpp"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

/// The fields of /proc/PID/stat after the program's name that hold its user and system time.
constexpr int user_time_field = 11, system_time_field = 12;

/// Reads what the server writes when it is ready: the number of its display, and a new line.
std::string display_number(int from) {
    std::string number;
    // Also ends when the pipe closes: a server that dies early leaves the number empty, which the
    // constructor takes as failure.
    for (char digit = 0; read(from, &digit, 1) == 1 && digit != '\n';)
        number += digit;
    return number;
}

} // namespace

VirtualDisplay::VirtualDisplay(engine::Pixels size) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot start Xvfb: no pipe");
    // The child inherits the pipe's writing end under the same number, and `-displayfd` tells Xvfb
    // to write there.
    const std::string ready = std::to_string(ends[1]);
    const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
    server_ = fork();
    if (server_ == 0) {
        close(ends[0]);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", ready.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", nullptr);
        // Reached only if Xvfb could not be run. `_exit` skips the exit handlers and the buffered
        // output that the child copied from its parent.
        _exit(127);
    }
    // Must come before the read. While this process held a writing end, the pipe would never
    // report its end, and a dead server would leave the read waiting for ever.
    close(ends[1]);
    const std::string number = server_ > 0 ? display_number(ends[0]) : "";
    close(ends[0]);
    if (number.empty()) {
        // A constructor that throws gets no destructor call, so the child has to be ended here.
        stop();
        throw std::runtime_error("cannot start Xvfb: install the package xvfb");
    }
    if (const char* display = std::getenv("DISPLAY"))
        former_display_ = display;
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    stop();
    if (former_display_)
        setenv("DISPLAY", former_display_->c_str(), 1);
    else
        unsetenv("DISPLAY");
}

void VirtualDisplay::stop() {
    // Also protects `kill`, for which -1 means every process that it may signal.
    if (server_ <= 0)
        return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = -1;
}

double VirtualDisplay::cpu_milliseconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", server_));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The program's name stands in brackets and may itself hold spaces or brackets, so counting
    // starts after the last one, with the process state as field 0.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
    const double ticks = std::stod(field.at(user_time_field)) + std::stod(field.at(system_time_field));
    // With 100 ticks a second, 250 ticks are 2,500 ms.
    return 1000 * ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace bench
