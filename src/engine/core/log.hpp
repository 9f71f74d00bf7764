#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The game's diagnostic output, on standard error.
namespace engine::log {

/// `Missing` is a warning about a resource or a text that was asked for and does not exist.
enum class Level { Info, Warning, Missing, Error };

void set_threshold(Level least_shown);
void write(Level level, std::string_view message);

/// While it lives, it is told every line that is logged, shown or not.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void write(Level, std::string_view);
    std::function<void(Level, std::string_view)> hear_;
};

template <class... Arguments>
void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void missing(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Missing, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Runs a callback of game code; what it throws is logged as an error and goes no further.
template <class Callback>
void contain(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& fault) {
        write(Level::Error, fault.what());
    }
}

} // namespace engine::log
