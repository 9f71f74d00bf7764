// Every reply that the game reads, held to the largest that its service sends.
#include "bootstrap/content_server.hpp"
#include "framework/net_request.hpp"
#include "game/account/real_name_services.hpp"
#include "game/account/redeem_reply.hpp"
#include "game/shop/my_shop.hpp"
#include "game/state/procedures.hpp"
#include "support/padded.hpp"

#include <gmock/gmock.h>

namespace {

using engine::WebService;

/// Whether the reader took a reply for what it says, where a reply that cannot be read may throw.
template <class Read>
auto taken(Read read) {
    return [read](const std::string& body) {
        try {
            return read(body);
        } catch (const engine::UnreadableReply&) {
            return false;
        }
    };
}

struct Service {
    const WebService& service;
    std::string reply; ///< a real one, which the reader takes
    std::function<bool(const std::string&)> read;
};

const Service services[]{
    {AOTDynRes::content_server, R"({"code":0,"data":{"rootDownloadUrl":"https://example.org/r","resInfos":[]}})",
     taken([](const std::string& body) { return AOTDynRes::read_res_info_reply(body).has_value(); })},
    {Billiard::UserOnlineData::service, R"({"city":null,"country":"中国","countryCode":"CN"})",
     taken([](const std::string& body) {
         return FrameWork::read_remote_reply<Billiard::UserOnlineData>(body).countryCode == "CN";
     })},
    {game::redeem_service, R"({"code":0,"data":[{"propType":0,"sendCnt":5000}]})",
     [](const std::string& body) { return game::read_redeem_reply(body).has_value(); }},
    {game::outside_service, R"({"errcode":0,"data":{"result":{"status":0}}})",
     [](const std::string& body) { return game::read_outside_reply(body) == true; }},
    {game::maker_service, R"({"code":0,"data":{"check":true,"age":30}})",
     [](const std::string& body) { return game::read_maker_reply(body) == game::RealNameResult::Adult; }},
    {game::payment_service, R"({"code":0,"data":{"orderID":"A1"}})",
     [](const std::string& body) { return game::order_id_in(body) == "A1"; }},
};

// A real reply takes some hundred bytes. One larger than its service's largest is refused before it is read, however
// good its JSON, as one that cannot be read is; one that is as large is read.
TEST(ServiceReplies, AreReadUpToTheirServicesLargestAndRefusedAboveIt) {
    for (const auto& [service, reply, read] : services) {
        SCOPED_TRACE(service.name);
        EXPECT_TRUE(read(reply));
        EXPECT_TRUE(read(test::padded(reply, service.largest_reply)));
        EXPECT_FALSE(read(test::padded(reply, service.largest_reply + 1)));
        EXPECT_FALSE(read("<html>" + reply));
        // Nested arrays take some 0.2 s a MiB to read: a larger reply could hold a frame past a tenth of a second.
        EXPECT_LE(service.largest_reply, 256u << 10);
    }
}

} // namespace
