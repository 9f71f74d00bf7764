/*
 * Sends HTTP requests through libcurl without blocking, and splits addresses into parts. A request
 * becomes a Transfer, which owns its curl handle, headers and reply body; send() returns its
 * future at once. Nothing moves until poll() is called, which drives the running transfers and
 * resolves the replies of those that are done. The map is keyed by curl handle, so that curl's
 * message leads back to its Transfer.
 */
#include "engine/net/web_library.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <map>

namespace engine {

namespace {

constexpr std::size_t largest_reply = 4 << 20;

/// One request under way.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request) : multi_(multi) {
        add_header("Content-Type", request.content_type);
        for (const auto& [name, value] : request.headers)
            add_header(name, value);
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        // Another scheme, such as file, fails as a connection error.
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // Addresses on this machine go direct even when a proxy is set in the environment.
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        // The size has to come before the body, because curl copies the body in the next call;
        // without it, the copy would end at the first zero byte. The copy also lets the request go
        // once the constructor returns.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // The body options have made this a POST, so GET has to be set after them.
        if (request.get)
            curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        // Curl keeps the pointer and no copy, so the list has to last until the handle is cleaned
        // up.
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // Seconds become milliseconds: 2.5 gives 2500. Curl takes 0 as no limit.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.time_out * 1000));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L); // never wait for a name lookup that has timed out
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // Curl writes to this address later, so a Transfer must not move; copying is deleted and
        // the map holds it by pointer.
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
        curl_multi_add_handle(multi_, easy_);
    }
    ~Transfer() {
        // The handle leaves the multi handle before it is cleaned up, and the headers go last
        // because the handle refers to them.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return easy_; }

    // The status stays 0 when no response came. 204 counts as a success; 301 is a ProtocolError,
    // since redirects are not followed. The Date header is passed on with a success.
    void finish(CURLcode outcome) {
        using Result = HttpReply::Result;
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        if (outcome != CURLE_OK)
            reply.resolve({Result::ConnectionError, status, "", curl_easy_strerror(outcome)});
        else if (status / 100 != 2)
            reply.resolve({Result::ProtocolError, status, std::move(body_), fmt::format("HTTP status {}", status)});
        else
            reply.resolve({Result::Success, status, std::move(body_), "", header("Date")});
    }

    Future<HttpReply> reply;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, std::string* body) {
        // Returning another number than count makes curl give up, so a reply of more than 4 MiB
        // ends as a ConnectionError.
        return body->append(bytes, count).size() <= largest_reply ? count : 0;
    }

    std::string header(const char* name) const {
        curl_header* found = nullptr;
        // -1 asks for the headers of the last response. A missing header gives an empty string.
        return curl_easy_header(easy_, name, 0, CURLH_HEADER, -1, &found) == CURLHE_OK ? found->value : "";
    }

    void add_header(const std::string& name, const std::string& value) {
        const std::string line = name + ": " + value;
        // A line break would begin another header, so such a header is left out without notice.
        if (line.find_first_of("\r\n") == line.npos)
            headers_ = curl_slist_append(headers_, line.c_str());
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
};

class CurlTransfers : public HttpTransfers {
public:
    Future<HttpReply> send(const HttpRequest& request) override {
        auto transfer = std::make_unique<Transfer>(multi_.get(), request);
        // Read before the move below, which empties transfer.
        CURL* handle = transfer->handle();
        return running_.emplace(handle, std::move(transfer)).first->second->reply;
    }

    void poll() override {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        // The Transfer is taken out of the map before finish() resolves its reply, so code that
        // runs on the reply can call send() again. It is destroyed at the end of that statement,
        // after which message must not be read.
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count))
            if (message->msg == CURLMSG_DONE)
                running_.extract(message->easy_handle).mapped()->finish(message->data.result);
    }

    bool busy() const override { return !running_.empty(); }

private:
    // Declared before running_ and so destroyed after it: a Transfer's destructor still needs the
    // multi handle.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

class CurlLibrary : public WebLibrary {
public:
    std::unique_ptr<HttpTransfers> transfers() const override { return std::make_unique<CurlTransfers>(); }

    std::optional<AddressParts> parts(const std::string& address) const override {
        const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
        // With no flags set, curl refuses an address that has no scheme, and the result is empty.
        if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
            return std::nullopt;
        const auto part = [&](CURLUPart which) {
            char* raw = nullptr;
            curl_url_get(url.get(), which, &raw, 0);
            // Curl allocates the text, and this frees it once it is copied. If the part is
            // missing, raw stays null and the result is an empty string.
            const std::unique_ptr<char, decltype(&curl_free)> owned(raw, &curl_free);
            return std::string(raw ? raw : "");
        };
        return AddressParts{part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
    }
};

} // namespace

} // namespace engine

/// What the engine looks up when it has loaded this library.
extern "C" [[gnu::visibility("default")]] const engine::WebLibrary* baize_web_library() {
    // One object shared by the callers, who must not delete it.
    static const engine::CurlLibrary library;
    return &library;
}
