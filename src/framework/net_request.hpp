#pragma once

#include "engine/core/json.hpp"
#include "engine/net/http.hpp"
#include "engine/net/web_reply.hpp"
#include "framework/singletons.hpp"

namespace FrameWork {

struct NetDataBase {
    static constexpr int failed = -1;

    int code = 0;
    std::string message;

    void fail(std::string why) {
        engine::log::warning("短链接失败：{}", why);
        code = failed;
        message = std::move(why);
    }
};

template <class T>
struct NetData : NetDataBase {
    std::optional<T> data;
};

/// A reply of `T::service` read by the `from_json` of `T`. Throws `engine::UnreadableReply`.
template <class T>
T read_remote_reply(std::string_view body) {
    return engine::read_reply(T::service, body, [](const engine::Json& reply) { return reply.get<T>(); });
}

/// Short exchanges with JSON replies. Network trouble comes back as a code, never as an exception.
class NetRequest : public Singleton<NetRequest> {
public:
    using Header = std::pair<std::string, std::string>;

    /// `T` is read from the reply as `read_remote_reply` reads it.
    template <class T>
    engine::Task<NetData<T>> RequestRemote(std::string url, std::string jsonData, Header header) {
        engine::HttpRequest request{std::move(url), "application/json;charset=utf-8", std::move(jsonData), time_out};
        if (!header.first.empty())
            request.headers.push_back(std::move(header));
        const engine::HttpReply reply = co_await engine::http().send(request);
        NetData<T> result;
        try {
            if (reply.ok())
                result.data = read_remote_reply<T>(reply.body);
            else
                result.fail(reply.error);
        } catch (const std::exception& fault) {
            result.fail(fault.what());
        }
        co_return result;
    }

private:
    static constexpr double time_out = 2; // seconds
};

} // namespace FrameWork
