// The commands that reach past the screen: the preferences, the wall clock and the host.
#include "driver/driver.hpp"
#include "engine/core/clock.hpp"
#include "engine/host/host.hpp"
#include "engine/storage/preferences.hpp"

namespace driver {

using namespace engine;

namespace {

Json get(Driver&, const Arguments& arguments) {
    const StoredValue* value = preferences().find(arguments.word(0));
    // A missing preference answers null, and a stored number or text keeps its own JSON type.
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Json set(Driver&, const Arguments& arguments) {
    // Exceptions are turned off, so text that is not JSON gives a discarded value that passes
    // neither test and ends in the Failure below.
    const Json value = Json::parse(arguments.rest(1), nullptr, false);
    // Quotes decide the type: "5" is stored as a text and 5 as a number. A number such as
    // 3000000000 is turned down, since it no longer equals itself after conversion to int.
    if (value.is_string())
        preferences().set(arguments.word(0), value.get<std::string>());
    else if (value.is_number_integer() && value == value.get<int>())
        preferences().set(arguments.word(0), value.get<int>());
    else
        throw Failure("a preference is a 32-bit whole number or a text in quotes");
    return {};
}

Json close(Driver& driver, const Arguments&) {
    return {{"closed", driver.close()}};
}

Json skip(Driver&, const Arguments& arguments) {
    // Only the clock is moved here; no frame is run, so the game meets the new time in a later
    // one.
    wall_clock().advance(arguments.number(0));
    return {};
}

Json host_message(Driver& driver, const Arguments& arguments) {
    send_from_host(arguments.word(0), arguments.rest(1));
    // A frame runs so that the game can act on the message before the command answers.
    driver.frame();
    return {};
}

[[maybe_unused]] const bool registered =
    register_commands({{"get", get}, {"set", set}, {"skip", skip}, {"host", host_message}, {"close", close}});

} // namespace

} // namespace driver
