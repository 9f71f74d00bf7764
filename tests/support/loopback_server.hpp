#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real web server on a free loopback port, which gives prepared replies and keeps what it was sent.
class LoopbackServer {
public:
    /// The certificate of an `Untrusted` server names the right host, but is signed by itself.
    enum class Scheme { Plain, Untrusted };

    struct Reply {
        std::string body;
        int status = 200;
        bool stalls = false; ///< it is held back until `release` or `stop`, so that any time-out runs out
        std::map<std::string, std::string> headers;
    };
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;
        std::map<std::string, std::string> form; ///< the decoded fields of a form
    };

    explicit LoopbackServer(Scheme scheme = Scheme::Plain);
    ~LoopbackServer();

    /// Scheme, host and port, as the settings file takes them.
    std::string address() const;
    /// From now on. A path without a reply is not found.
    void answer(const std::string& path, Reply reply);
    std::vector<Request> requests() const;
    /// Sends the replies held back so far.
    void release();
    /// From now on nothing listens at the address.
    void stop();

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

} // namespace test
