// The messages that the host sends by method name. Each line of the input is a method, a blank and its argument; the
// made-up methods "!video" and "!pay" first ask the host for a video or a payment, as the screens do.
#include "platform/call_android.hpp"
#include "support/runs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ErrorsAbort errors;
    static fuzz::BareGame game;
    for (const std::string_view line : fuzz::parts_of(fuzz::text_of(data, size), "\n", 64)) {
        const std::size_t blank = line.find(' ');
        const std::string method(line.substr(0, blank));
        const std::string argument(blank == std::string_view::npos ? "" : line.substr(blank + 1));
        if (method == "!video")
            game::CallAndroid::Instance()->showVideoForAndroid([] {}, 0);
        else if (method == "!pay")
            game::CallAndroid::Instance()->CallPay(5, argument, "amount", "description", "title", "ext", "orderid");
        else
            engine::send_from_host(method, argument);
        game.frames(1);
    }
    return 0;
}
