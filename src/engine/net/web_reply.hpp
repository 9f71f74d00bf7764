#pragma once

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"

#include <optional>
#include <type_traits>

namespace engine {

/// A web service whose replies the game reads: its name in the log, and the largest reply that it is taken to send,
/// well above any real one and small enough to be read within a frame. A larger reply is refused unread.
struct WebService {
    std::string_view name;     ///< as a sentence names it: "the region service"
    std::size_t largest_reply; ///< bytes
};

/// A reply that cannot be read. The message names the service, the reply's size and where it failed, and holds nothing
/// of the reply, so that it may be logged.
class UnreadableReply : public std::runtime_error {
public:
    UnreadableReply(const WebService& service, std::size_t size, std::string_view why);
};

/// Throws `UnreadableReply` when the reply is larger than the service sends.
void check_reply_size(const WebService& service, std::string_view body);

/// Reads the service's reply with `read`, which is given its JSON. Throws `UnreadableReply` when the reply is larger
/// than the service sends, is no JSON, or `read` throws.
template <class Read>
std::invoke_result_t<Read, const Json&> read_reply(const WebService& service, std::string_view body, Read&& read) {
    check_reply_size(service, body);
    try {
        return std::forward<Read>(read)(parse_json(body));
    } catch (const std::exception& fault) {
        throw UnreadableReply(service, body.size(), fault.what());
    }
}

/// As `read_reply` where `read` gives an optional: a reply that cannot be read gives nothing too, and is logged as a
/// warning.
template <class Read>
std::invoke_result_t<Read, const Json&> try_read_reply(const WebService& service, std::string_view body, Read&& read) {
    try {
        return read_reply(service, body, std::forward<Read>(read));
    } catch (const UnreadableReply& fault) {
        log::warning("{}", fault.what());
        return {};
    }
}

/// A text that a server sent, as it may be logged: itself when it is a short line of printable ASCII, else its size.
std::string loggable(std::string_view text);
/// A value of a reply as it may be logged: a number or a short text as it is, else its kind and size.
std::string loggable_value(const Json& value);

} // namespace engine
