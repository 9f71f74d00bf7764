// The exchange, the gold and diamond packs, and the order at the payment service.
#include "engine/host/host.hpp"
#include "engine/net/http.hpp"
#include "game/shop/my_shop.hpp"
#include "platform/call_android.hpp"
#include "play/shop/shopper.hpp"
#include "support/loopback_server.hpp"
#include "support/settings_file.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;
using enum ItemPriceType;
using test::Shopper;

// That is 43200 seconds, so the usual start is noon and a skip of this length lands on midnight,
// when the daily counts begin again.
constexpr int to_midnight = 12 * 3600; // seconds, from the tests' usual start

// Ten exchanges over eight rows use rows 0 and 1 twice. An eleventh try, with bills enough, must
// then be refused for the day's limit and leave the bills alone.
TEST(Exchange, EveryRowPaysOutUntilTheDaysTenAreGone) {
    Shopper play;
    state().m_nMyAccountLevel = 10; // so that no experience is spent on a new level
    // The order matters: rows come in pairs for gold, tickets, energy and experience, so row / 2
    // is the index of the holding that a row adds to.
    const auto holdings = [&] {
        return std::array<long long, 4>{play.balance(Gold), state().myTicket, state().myEnergy,
                                        state().m_nMyAccountExp};
    };
    // One entry for each row, by row number. Row 5, for example, costs 500000 bills and adds 5 to
    // holding 5 / 2 = 2, the energy.
    constexpr std::pair<int, int> cost_and_count[] = {{100000, 10000}, {500000, 50000}, {100000, 1},  {500000, 5},
                                                      {100000, 1},     {500000, 5},     {100000, 50}, {400000, 200}};
    play.open_shop();
    play.press("MyShop.btn_bill");
    for (unsigned done = 0; done < 10; ++done) {
        const unsigned row = done % 8;
        const auto [cost, count] = cost_and_count[row];
        auto expected = holdings();
        expected[row / 2] += count;
        // One bill short, so the first tap must be refused. The refusal may not use up an exchange
        // either: the count read at the end of the round is 9 - done, which is 9/10 after round 0.
        play.set_balance(Bill, cost - 1);
        play("tap btn_exchange_{}", row);
        EXPECT_EQ(play.text("Tipslife"), "Not enough bills");
        play.set_balance(Bill, cost);
        play("tap btn_exchange_{}", row);
        play.take_reward();
        EXPECT_EQ(holdings(), expected) << row;
        EXPECT_EQ(play.balance(Bill), 0);
        EXPECT_EQ(play.text("text_exchangeRefreshInfo"), fmt::format("{}/10", 9 - done));
    }
    // Exactly the price of row 0, so that a lack of bills can't be the reason for the refusal.
    play.set_balance(Bill, 100000);
    play("tap btn_exchange_0");
    EXPECT_EQ(play.text("Tipslife"), "No exchanges left today");
    EXPECT_EQ(play.balance(Bill), 100000);
    play("skip {}", to_midnight);
    play("wait 0.1");
    EXPECT_EQ(play.text("text_exchangeRefreshInfo"), "10/10");
}

TEST(GoldPacks, EachCostsExactlyItsDiamonds) {
    Shopper play;
    play.press("HallUIManager.btnGold");
    for (int pack = 0; const int cost : {1, 10, 30, 50, 100, 500, 1000}) {
        // The increment happens here, so from this line on pack is one more than the number on the
        // card.
        const std::string card = fmt::format("btn_gold_{}", pack++);
        const long long before = play.balance(Gold);
        play.set_balance(Diamond, cost - 1);
        play("tap {}", card);
        EXPECT_EQ(play.text("Tipslife"), "Not enough diamonds");
        // Every second card gets diamonds enough for two purchases. For btn_gold_1 pack is now 2,
        // so the player has 20 diamonds for a cost of 10, and 10 must be left after the double
        // tap. The other cards get the exact price and must end at 0.
        play.set_balance(Diamond, pack % 2 == 0 ? 2 * cost : cost);
        play.double_tap(card);
        play.take_reward();
        // Each diamond buys 1000 gold, so the pack for 30 must add 30000, and add it once although
        // the card was tapped twice.
        EXPECT_EQ(play.balance(Gold), before + cost * 1000);
        EXPECT_EQ(play.balance(Diamond), pack % 2 == 0 ? cost : 0);
    }
}

TEST(GoldPacks, FiveVideosADay) {
    Shopper play;
    play.press("HallUIManager.btnGold");
    play.press("btn_gold_7");
    // A video that is cancelled must not count: the loop below still expects 5/5 on its first
    // round.
    play.press("host_cancel");
    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(play.text("btn_gold_7/text_count"), fmt::format("{}/5", left));
        play("tap btn_gold_7");
        play.take_reward();
    }
    play.fails("tap btn_gold_7");
    // The host reports a finished video that no tap has asked for. It must pay nothing and leave
    // the count at 0/5.
    play("host watchVideoComplete");
    play("wait 4");
    EXPECT_EQ(play.text("btn_gold_7/text_count"), "0/5");
    // The 50000 that balance() falls back on, and 10000 for each of the five videos.
    EXPECT_EQ(play.balance(Gold), 100000);
}

TEST(DiamondPacks, FreeDiamondsComeBackEachDay) {
    Shopper play;
    play.press("HallUIManager.btnDiamond");
    play("tap btn_freeDiamond");
    play.take_reward();
    // The allowance has to outlast a restart, so the offer must still be spent when the diamonds
    // are opened again.
    play.restart();
    play.reach_lobby();
    play.press("HallUIManager.btnDiamond");
    EXPECT_EQ(play.text("btn_freeDiamond/text_cost"), "Back tomorrow");
    play.fails("tap btn_freeDiamond");
    play("wait 4");
    // Each free offer gives 5 diamonds on top of the 10 that the player starts with: 15 after the
    // first and 20 after the next day's.
    EXPECT_EQ(play.balance(Diamond), 15);
    play("skip {}", to_midnight);
    play("wait 0.1");
    play("tap btn_freeDiamond");
    play.take_reward();
    EXPECT_EQ(play.balance(Diamond), 20);
}

TEST(DiamondPacks, VideoOffersGoWhenTheHostHasNoVideos) {
    Shopper play;
    // Sent from the lobby, before either page of packs is opened.
    play("host SetNeedShowVideoAd 0");
    play.press("HallUIManager.btnGold");
    EXPECT_FALSE(play.shown("btn_gold_7"));
    play.press("btn_useDiamond");
    EXPECT_FALSE(play.shown("btn_freeDiamond"));
}

// Each pack is first ordered and cancelled, which must change no balance and leave no waiting
// panel, and then ordered and paid.
TEST(DiamondPacks, EachIsGrantedOnlyWhenPaid) {
    Shopper play;
    play.press("HallUIManager.btnDiamond");
    for (int pack = 0; const int diamonds : {10, 60, 300, 600, 1280, 3280}) {
        const long long before = play.balance(Diamond);
        const std::string card = fmt::format("btn_diamond_{}", pack++);
        play.press(card);
        play.press("host_cancel");
        EXPECT_EQ(play.balance(Diamond), before);
        EXPECT_FALSE(play.shown("panel_watingPay"));

        play.press(card);
        // pack has already moved on, so this asks for the next pack while the first is still on
        // the host's sheet. With card 0 on the sheet it asks for pack 1, yet the payment must
        // bring 10 diamonds and not 60. After the last card, 6 % 6 goes back to pack 0.
        MyShop::Instance()->BuyDiamondForGoogle(pack % 6); // as on a host whose sheet leaves the shop uncovered
        play.press("host_confirm");
        play.take_reward();
        EXPECT_EQ(play.text("MyShop.txt_diamond"), std::to_string(before + diamonds));
    }
}

// Stands between the game and both outside parties: a loopback server answers as the payment
// service, and a recording host notes what the game asks of the platform. A test can therefore
// check the order sent out and the payment call that follows from the reply.
class PaymentOrder : public testing::Test {
protected:
    struct RecordingHost : engine::Host {
        // Notes the method and its arguments and answers with an empty string, so no payment sheet
        // opens and no success is reported unless the test does it itself.
        std::string call(std::string_view, std::string_view method, const engine::HostArguments& arguments) override {
            calls.emplace_back(method, arguments);
            return {};
        }
        std::vector<std::pair<std::string, engine::HostArguments>> calls;
    };

    void SetUp() override {
        play.press("HallUIManager.btnDiamond");
        // Added only once the diamond page is open, so calls holds nothing that the game asked of
        // its host while starting.
        host = &engine::Services::current().add<engine::Host, RecordingHost>();
    }
    // Switches the game to ordering through the service, then gives every pack in the list the
    // same reply and status. When it returns, the requests are finished and the game has had half
    // a second to act on them.
    void order(std::initializer_list<int> packs, std::string reply, int status = 200) {
        play("host SetPayUpMsgToQVService");
        service.answer("/midas/order/create/single", {std::move(reply), status});
        // No frame runs between these purchases, so with {2, 5} the second is asked for before the
        // first reply can be handled.
        for (const int pack : packs)
            MyShop::Instance()->BuyDiamond(pack);
        while (engine::http().busy())
            play.driver().frame();
        play("wait 0.5");
    }
    static auto call(std::string method, engine::HostArguments arguments) {
        return std::pair(std::move(method), std::move(arguments));
    }

    // The order of these members matters: settings needs the address of the running service, and
    // play reads the path of settings. Members are built in the order they are declared.
    test::LoopbackServer service;
    test::SettingsFile settings{{{"payment_service", service.address()}}};
    Shopper play{{.config = settings.path()}};
    RecordingHost* host = nullptr;
};

TEST_F(PaymentOrder, EachOrderGoesToTheHostWithItsOwnPack) {
    // Comes before order() has switched the service on, so it goes straight to the host as
    // googlepayCode and carries no order ID.
    MyShop::Instance()->BuyDiamond(0);
    order({2, 5}, R"({"code":0,"data":{"orderID":"A1"}})");
    // The replies to packs 2 and 5 may be handled in either order, so the calls are compared
    // without one. Both carry the ID "A1", and only the goods and the numbers show that each kept
    // its own pack.
    EXPECT_THAT(host->calls, testing::UnorderedElementsAre(call("googlepayCode", {"com.vemt.zuan0", 10, 1}),
                                                           call("orderPayCode", {"com.vemt.zuan2", 300, 30, "A1"}),
                                                           call("orderPayCode", {"com.vemt.zuan5", 3280, 328, "A1"})));
    EXPECT_THAT(service.requests(),
                testing::Contains(testing::Field(&test::LoopbackServer::Request::body,
                                                 R"({"goodsID":"com.vemt.zuan2","buyCnt":1,"isPackage":0,"payType":6,)"
                                                 R"("packageChannel":5,"productCode":"1010"})")));
    EXPECT_EQ(service.requests().at(0).headers.at("Content-Type"), "application/json");
    // One success is reported after three orders, and it pays for the last pack asked for: 10
    // diamonds at the start and 3280 from pack 5 make 3290.
    MyShop::Instance()->PaySuccess();
    EXPECT_EQ(play.balance(Diamond), 3290);
}

TEST_F(PaymentOrder, ABadReplyOrdersNothing) {
    // The body is a good one, so the status 500 alone must stop the order. This case is logged and
    // shows no prompt, unlike the bad bodies below, which arrive with status 200.
    order({1}, R"({"code":0,"data":{"orderID":"A1"}})", 500);
    EXPECT_THAT(play.driver().take_logged_problems(), testing::SizeIs(1));
    EXPECT_FALSE(play.shown("DialogPrompt"));
    // In turn: nothing, JSON without an object, no JSON at all, a code other than 0, a code that
    // is the text "0" and not the number, and a reply without an order ID.
    for (const char* reply : {"", "null", "<html>", R"({"code":7,"data":{"orderID":"A1"}})",
                              R"({"code":"0","data":{"orderID":"A1"}})", R"({"code":0,"data":{}})"}) {
        order({1}, reply);
        EXPECT_THAT(play.text("DialogPrompt.text_info"), testing::StartsWith("The order could not")) << reply;
        play.press("DialogPrompt.btn_close");
    }
    EXPECT_THAT(host->calls, testing::IsEmpty());
}

// The question itself counts: an answer of true starts a new wait, which is why the last two calls
// differ with no time between them. An answer of false starts none, or the call after exactly 30
// days would spoil the one a day later.
TEST(TopUpLimits, AllowOneAfterMoreThanThirtyDays) {
    test::Play play;
    EXPECT_TRUE(MyShop::TopUpLimits());
    play("skip {}", 30 * 86400);
    EXPECT_FALSE(MyShop::TopUpLimits());
    play("skip 86400");
    EXPECT_TRUE(MyShop::TopUpLimits());
    EXPECT_FALSE(MyShop::TopUpLimits());
}

} // namespace
