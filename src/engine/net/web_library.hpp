#pragma once

#include "engine/net/http.hpp"

#include <memory>
#include <optional>

namespace engine {

/// The requests of one `Http` that are under way.
class HttpTransfers {
public:
    virtual ~HttpTransfers() = default;

    virtual Future<HttpReply> send(const HttpRequest& request) = 0;
    /// Moves the requests along, and resolves those that have ended.
    virtual void poll() = 0;
    virtual bool busy() const = 0;
};

/// An address taken apart by the web library's own reader, as it will be contacted.
struct AddressParts {
    std::string scheme;
    std::string host;
};

/// What goes through the web library, which links the large library of web transfers and is loaded when it is first
/// needed, so that a start that contacts nothing pays nothing for it.
class WebLibrary {
public:
    virtual ~WebLibrary() = default;

    virtual std::unique_ptr<HttpTransfers> transfers() const = 0;
    /// Nothing when it is no address.
    virtual std::optional<AddressParts> parts(const std::string& address) const = 0;
};

/// Loads the library on the first call; throws when it cannot.
const WebLibrary& web_library();

} // namespace engine
