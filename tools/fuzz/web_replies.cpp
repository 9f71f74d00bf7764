// Every JSON reply of the web services that the game reads. The first byte picks the service, the rest is the body.
#include "bootstrap/content_server.hpp"
#include "framework/net_request.hpp"
#include "game/account/real_name_services.hpp"
#include "game/account/redeem_reply.hpp"
#include "game/shop/my_shop.hpp"
#include "game/state/procedures.hpp"
#include "support/runs.hpp"

namespace {

void read_region(const std::string& body) {
    // As the short-request wrapper reads it.
    try {
        (void)FrameWork::read_remote_reply<Billiard::UserOnlineData>(body);
    } catch (const std::exception&) {
    }
}

void read_content_server(const std::string& body) {
    try {
        if (const auto data = AOTDynRes::read_res_info_reply(body))
            for (const AOTDynRes::DynResInfo& info : data->resInfos)
                (void)info.name.size();
    } catch (const std::exception&) {
        // The start-up logs it and goes on.
    }
}

void read_redeem(const std::string& body) {
    if (const auto reply = game::read_redeem_reply(body))
        for (const game::RedeemGrant& grant : reply->grants)
            if (grant.sendCnt < 0)
                std::abort(); // a negative amount would take from the player
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ErrorsAbort errors;
    if (size == 0)
        return 0;
    const std::string body(fuzz::text_of(data + 1, size - 1));
    switch (data[0] % 6) {
    case 0: read_content_server(body); break;
    case 1: read_region(body); break;
    case 2: read_redeem(body); break;
    case 3: (void)game::read_outside_reply(body); break;
    case 4: (void)game::read_maker_reply(body); break;
    case 5: (void)game::order_id_in(body); break;
    }
    return 0;
}
