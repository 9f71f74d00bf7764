/*
 * Refuses a reply over its service's limit by length alone, and turns what a server sent into a
 * form that fits on one line of the log.
 */
#include "engine/net/web_reply.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t longest_logged_text = 200; ///< bytes; an address or a date takes far fewer

// Line breaks, control characters and all bytes of non-ASCII UTF-8 fall outside this range, so a
// text that passes cannot start a new log line.
bool printable(char c) {
    return c >= ' ' && c <= '~';
}

} // namespace

UnreadableReply::UnreadableReply(const WebService& service, std::size_t size, std::string_view why)
    : std::runtime_error(fmt::format("{}'s reply of {} bytes cannot be read: {}", service.name, size, why)) {}

void check_reply_size(const WebService& service, std::string_view body) {
    if (body.size() > service.largest_reply)
        throw UnreadableReply(
            service, body.size(),
            fmt::format("it is larger than the {} bytes that the service sends", service.largest_reply));
}

std::string loggable(std::string_view text) {
    if (text.size() <= longest_logged_text && std::ranges::all_of(text, printable))
        return std::string(text);
    return fmt::format("(a text of {} bytes)", text.size());
}

std::string loggable_value(const Json& value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // An unchanged result means that the text passed, and it is then quoted as JSON; 300
        // letters give "(a text of 300 bytes)".
        return loggable(text) == text ? json_text(value) : loggable(text);
    }
    if (value.is_structured())
        return fmt::format("(an {} of size {})", value.is_array() ? "array" : "object", value.size());
    return json_text(value);
}

} // namespace engine
