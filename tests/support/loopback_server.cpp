/*
 * Runs an HTTP or HTTPS server on its own listener thread, and answers from a table of replies
 * that the test fills while the server runs. Each request is recorded before its reply is looked
 * up. The test's thread and the server's handlers share the replies, the requests and two signals,
 * `releases` and `stopping`, under one mutex. A stalled reply waits on the condition variable
 * until one of the signals changes, so `stop` has to raise its own before it joins the listener.
 */
#include "support/loopback_server.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace test {

namespace {

constexpr const char* loopback = "127.0.0.1";

// Makes a fresh key and a certificate that is its own issuer, which a client rejects unless told
// to accept it. The signature covers the other fields, so signing comes last. Both handles are
// released on return; the server's TLS context holds its own references.
std::unique_ptr<httplib::Server> self_signed_server() {
    constexpr long valid_seconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // This points into the certificate, which still owns it, so the entry added next changes the
    // certificate itself.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(loopback), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // The validity starts in the past, so that a small difference between clocks does no harm:
    // made at 12:00, the certificate holds from 11:00 to 13:00.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -valid_seconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), valid_seconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::Running {
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method,
                            request.path,
                            request.body,
                            {request.headers.begin(), request.headers.end()},
                            {request.params.begin(), request.params.end()}});
        // A copy, because the wait below gives up the mutex, and `answer` may replace the entry
        // meanwhile.
        const Reply reply = replies.contains(request.path) ? replies.at(request.path) : Reply{.status = 404};
        // A release frees just the requests that are already waiting. One that arrives when
        // `releases` is 2 goes on at 3; one that arrives after that notes 3 and waits for 4.
        const int held_from = releases;
        // A reply that does not stall passes at once, since the condition is tested before any
        // waiting. While a stalled one waits the mutex is free, so other requests are still
        // served.
        stop_signal.wait(lock, [&] { return stopping || releases > held_from || !reply.stalls; });
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        response.set_content(reply.body, "application/json");
    }

    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread listener;

    std::mutex mutex; ///< guards all below
    std::condition_variable stop_signal;
    bool stopping = false;
    int releases = 0;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : running_(std::make_unique<Running>()) {
    const bool plain = scheme == Scheme::Plain;
    running_->server = plain ? std::make_unique<httplib::Server>() : self_signed_server();
    httplib::Server& server = *running_->server;
    const auto serve = std::bind_front(&Running::serve, running_.get());
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    server.set_keep_alive_max_count(1); // an idle connection would hold up `stop`
    // Binding here, and not on the listener thread, makes the port known before the address is put
    // together, and lets a failure throw from the constructor.
    const int port = server.bind_to_any_port(loopback);
    if (port < 0)
        throw std::runtime_error("the test server cannot listen on loopback");
    running_->address = fmt::format("{}://{}:{}", plain ? "http" : "https", loopback, port);
    running_->listener = std::thread([&server] { server.listen_after_bind(); });
    // Stopping acts on a running server only. Without this wait, a `stop` soon after construction
    // could come too early and then hang in `join`.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    stop();
}

std::string LoopbackServer::address() const {
    return running_->address;
}

void LoopbackServer::answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(running_->mutex);
    running_->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(running_->mutex);
    return running_->requests;
}

void LoopbackServer::release() {
    const std::scoped_lock lock(running_->mutex);
    ++running_->releases;
    running_->stop_signal.notify_all();
}

void LoopbackServer::stop() {
    // The first call does the work and later ones return here, so the destructor may follow an
    // explicit `stop`; a second `join` would throw. The lock ends with this `if`: handlers that
    // wake need the mutex to finish, and the listener ends only after them.
    if (const std::scoped_lock lock(running_->mutex); std::exchange(running_->stopping, true))
        return;
    running_->stop_signal.notify_all();
    running_->server->stop();
    running_->listener.join();
}

} // namespace test
