// The bridges, with the desktop host behind them.
#include "driver/targets.hpp"
#include "game/state/game_manager.hpp"
#include "platform/ad_sdk.hpp"
#include "platform/call_android.hpp"
#include "support/bare_game.hpp"
#include "support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace game;

// Only opens the payment; the result comes later, from a button on the host's sheet or from a host
// message.
void pay_for(int pack) {
    Billiard::PaymentSDK::Pay(CallAndroid::product_id(pack), "", "", "", false);
}

class Bridge : public test::BareGame {
protected:
    // Starting from zero lets the tests compare the balance with a pack's amount directly.
    Bridge() { state().myDiamond = 0; }

    void press(const char* button) {
        wait(0.5);
        // Tap points count from a corner of the screen while tap() counts from its centre, hence
        // the shift by half a screen.
        tap(driver::tap_point(driver::need_target(button)).value() - world().screen() / 2.f);
        frames(1);
    }
    void press_back_key() {
        world().input().press(engine::Key::Escape);
        frames(2);
    }
    void show_video() {
        // Passing the screen ties the video to it, so that destroying the screen also drops the
        // reward.
        ADSDK::ShowVideo(&screen, [this] { ++rewards; });
    }

    Behaviour& screen = world().create("screen").add<Behaviour>();
    int rewards = 0;
};

// The video lasts about three seconds: nothing is granted at 2.9 and the reward is there at 3.1.
// The host's message counts neither before a video has begun nor after its reward has been given.
TEST_F(Bridge, AVideoGrantsOnceAndOnlyAtItsEnd) {
    from_host("watchVideoComplete");
    show_video();
    wait(2.9);
    EXPECT_EQ(rewards, 0);
    wait(0.2);
    EXPECT_EQ(rewards, 1);
    from_host("watchVideoComplete");
    EXPECT_EQ(rewards, 1);
}

// Each wait of 4 seconds outlasts a whole video, so a reward that was merely delayed would show up
// in the count. The replacement has an empty callback, which leaves the first video as the only
// one that could add to it.
TEST_F(Bridge, AVideoThatIsCancelledReplacedOrOutlivesItsScreenGrantsNothing) {
    show_video();
    press("host_cancel");
    wait(4);
    show_video();
    press_back_key();
    wait(4);
    show_video();
    ADSDK::ShowVideo([] {});
    wait(4);
    show_video();
    screen.object().destroy();
    wait(4);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(driver::find_target("host_cancel"));
}

// The success messages at both ends arrive with no payment open, the first too early and the last
// after the payment is settled. The second request comes while the first is still unanswered and
// must not add a pack of its own.
TEST_F(Bridge, APaymentGrantsThePackThatItWasStartedForOnceAndWithoutAShop) {
    from_host("PayResultFromAndroid", "true");
    pay_for(2);
    pay_for(5);
    press("host_confirm");
    from_host("PayResultFromAndroid", "true");
    EXPECT_EQ(state().myDiamond, 300);
}

TEST_F(Bridge, AFailedPaymentGrantsNothingAndLeavesTheWayOpen) {
    for (const char* failure : {"false", "False", "FALSE"}) {
        pay_for(5);
        from_host("PayResultFromAndroid", failure);
        // The sheet is still up after the failure, but confirming it now must not revive the
        // payment.
        press("host_confirm");
    }
    pay_for(5);
    press("host_cancel");
    // The final 10 is pack 0 alone, which shows that neither the failures nor the cancelled sheet
    // block a later payment.
    pay_for(0);
    press("host_confirm");
    EXPECT_EQ(state().myDiamond, 10);
}

// Unlike a failure, the notice of cancelling is not final: it clears the pending state, yet a
// confirmation that follows still grants the 60 diamonds.
TEST_F(Bridge, APaymentThatGoesThroughAfterANoticeOfCancellingIsStillGranted) {
    pay_for(1);
    from_host("CallBackCancelPay");
    EXPECT_FALSE(CallAndroid::Instance()->payment_pending());
    press("host_confirm");
    EXPECT_EQ(state().myDiamond, 60);
}

TEST_F(Bridge, OnlyAnIdentifierThatEndsInAPackGrantsIt) {
    // The character '/' comes directly before '0' in ASCII and so tests the lower edge of the
    // digits, as 6 tests the upper one. Of the five identifiers just the last names a pack, and
    // the total covers both methods.
    for (const char* method : {"getQueryGold", "getBillingGold"})
        for (const char* identifier : {"", "com.vemt.zuan6", "com.vemt.zuan/", "钻", "com.vemt.zuan3"})
            from_host(method, identifier);
    EXPECT_EQ(state().myDiamond, 1200);
}

TEST_F(Bridge, KeepsWhatTheHostSaysAndIgnoresWhatIsNoNumber) {
    // The 30 goes first, so the empty, fractional and too large values that follow must leave it
    // in place.
    for (const char* method : {"setMyAge", "SetPayPlatIndex"})
        for (const char* number : {"30", "", "7.5", "99999999999"})
            from_host(method, number);
    EXPECT_EQ(state().UserAge, 30);
    EXPECT_EQ(state().m_nPayPlatformIndex, 30);
    // The order matters: the word is sent while videos are still on and must not change that, and
    // after it both numbers leave them off.
    for (const auto& [argument, videos] : {std::pair{"no", true}, {"0", false}, {"1", false}}) {
        from_host("SetNeedShowVideoAd", argument);
        EXPECT_EQ(state().g_bIsNeedVideoAd, videos);
    }
    from_host("getPlatformID", "7");
    EXPECT_TRUE(state().IsOPenRealNamePanel());
    // A message without its separator must be survived; nothing is expected of it.
    from_host("OnVideoDisplayError", "no comma");
    CallAndroid::GetShopPrice();
    frames(1);
    EXPECT_EQ(state().list_strShowPayPrice.size(), 6u);
}

// Back opens the sheet and a second press closes it again, so after cancel, back, back there is
// neither a request to quit nor a sheet. Only the confirmed sheet quits.
TEST_F(Bridge, TheBackKeyQuitsOnlyOnceThatIsConfirmed) {
    press_back_key();
    press("host_cancel");
    press_back_key();
    press_back_key();
    EXPECT_FALSE(world().quit_requested() || driver::find_target("host_confirm"));
    press_back_key();
    press("host_confirm");
    EXPECT_TRUE(world().quit_requested());
}

TEST_F(Bridge, TheStoreReviewPausesTheGameAndResumesIt) {
    struct Watcher : Behaviour {
        void on_pause(bool paused) override { pauses.push_back(paused); }
        std::vector<bool> pauses;
    };
    // Pauses are delivered to behaviours, so a watcher on a live object records them in order; the
    // exact list also rules out a second pause or resume.
    const Watcher& watcher = screen.object().add<Watcher>();
    CallAndroid::callAndroideshowcomment();
    press("host_confirm");
    EXPECT_THAT(watcher.pauses, testing::ElementsAre(true, false));
}

class HostLook : public testing::TestWithParam<app::Options> {};

// Every sheet is opened through the call that the game itself uses and cancelled before the next,
// so each picture holds one sheet.
TEST_P(HostLook, EverySheetIsInOrder) {
    const std::pair<const char*, Action> sheets[]{{"video", [] { ADSDK::ShowVideo([] {}); }},
                                                  {"payment", [] { pay_for(0); }},
                                                  {"review", CallAndroid::callAndroideshowcomment},
                                                  {"quit", CallAndroid::Call_AppQuit}};
    test::Play play(GetParam());
    play.until_scene("myHall");
    for (const auto& [name, open] : sheets) {
        open();
        play("wait 1");
        play.audit(fmt::format("host-{}", name));
        play("tap host_cancel");
    }
}

INSTANTIATE_TEST_SUITE_P(, HostLook, testing::ValuesIn(test::every_look()), test::look_name);

} // namespace
