#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/services.hpp"

#include <string>
#include <variant>
#include <vector>

namespace engine {

using HostArguments = std::vector<std::variant<int, std::string>>;

/// The application around the game, which supplies payment, videos, store review and quitting.
class Host {
public:
    virtual ~Host() = default;

    /// Calls a method of one of the host's classes by name. What it has no such method for throws.
    virtual std::string call(std::string_view host_class, std::string_view method, const HostArguments& arguments) = 0;
};

/// None when the game runs without one.
inline Host* host() {
    return Services::current().find<Host>();
}

/// Mixed into a behaviour that takes messages from the host.
class HostListener {
public:
    /// False when the method is not one of its own.
    virtual bool on_host_message(std::string_view method, const std::string& argument) = 0;

protected:
    ~HostListener() = default;
};

/// For the host: delivers a message, before the next frame, to the first listener that knows the method.
void send_from_host(std::string method, std::string argument = {});

} // namespace engine
