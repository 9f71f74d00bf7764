#pragma once

#include "engine/core/future.hpp"
#include "engine/core/services.hpp"

#include <string>
#include <vector>

namespace engine {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url; ///< empty fails at once, and nothing is contacted
    std::string content_type;
    std::string body;
    double time_out = 0; ///< seconds; 0 sets none
    TextPairs headers;
    bool get = false; ///< else it is a POST

    /// With the fields as a URL-encoded form.
    static HttpRequest form(std::string url, const TextPairs& fields, double time_out);
};

struct HttpReply {
    enum class Result { Success, ConnectionError, ProtocolError };

    Result result = Result::ConnectionError;
    long status = 0;
    std::string body;
    std::string error;
    std::string date; ///< the Date header

    bool ok() const { return result == Result::Success; }
    std::string_view result_name() const;
};

/// Web requests that never hold up a frame. Certificates are validated, and redirects are not followed.
class Http {
public:
    Http();
    ~Http();

    Future<HttpReply> send(const HttpRequest& request);
    /// Moves the requests along, and resolves those that have ended.
    void poll();
    bool busy() const;

private:
    std::unique_ptr<class HttpTransfers>
        transfers_; ///< made for the first request, so that an offline start pays nothing
};

inline Http& http() {
    return service<Http>();
}

} // namespace engine
