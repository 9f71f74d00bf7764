/*
 * Encodes forms and passes requests to a transfers object from the web library, made on the first
 * send that has an address. A missing address or a library that fails to load comes back as an
 * already resolved reply, not as an exception.
 */
#include "engine/net/http.hpp"

#include "engine/net/web_library.hpp"

#include <fmt/core.h>

namespace engine {

namespace {

bool unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

/// As a form's field: all but letters, digits and "-._~" in percent escapes.
std::string escaped(const std::string& text) {
    std::string result;
    // Works on bytes, so é in UTF-8 becomes "%C3%A9", and a space becomes "%20". The cast keeps
    // bytes above 7F from being formatted as negative numbers.
    for (const char c : text)
        result += unreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return result;
}

} // namespace

HttpRequest HttpRequest::form(std::string url, const TextPairs& fields, double time_out) {
    std::string body;
    // Even an empty field adds "=", so the body is empty only before the first one.
    for (const auto& [name, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", escaped(name), escaped(value));
    return {std::move(url), "application/x-www-form-urlencoded", std::move(body), time_out};
}

std::string_view HttpReply::result_name() const {
    return ok() ? "Success" : result == Result::ConnectionError ? "ConnectionError" : "ProtocolError";
}

// Defined here, where `HttpTransfers` is a complete type, as its `unique_ptr` needs for
// destruction.
Http::Http() = default;
Http::~Http() = default;

Future<HttpReply> Http::send(const HttpRequest& request) {
    Future<HttpReply> refused;
    if (request.url.empty()) {
        // The other members keep their defaults, so this reads as a `ConnectionError` with status
        // 0.
        refused.resolve({.error = "no address is set for this service"});
        return refused;
    }
    // After a failure `transfers_` is still null, so the next request tries again.
    try {
        if (!transfers_)
            transfers_ = web_library().transfers();
    } catch (const std::exception& fault) {
        refused.resolve({.error = fault.what()});
        return refused;
    }
    return transfers_->send(request);
}

void Http::poll() {
    // `busy` is also the null check for the time before the first request.
    if (busy())
        transfers_->poll();
}

bool Http::busy() const {
    return transfers_ && transfers_->busy();
}

} // namespace engine
