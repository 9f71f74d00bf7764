/*
 * Shows the uncollected bills against the storage cap and turns a tap into a payment. The number
 * and fill are refreshed every frame from a store in DefineData that the bubbles and the video
 * dialog share. A tap leads to GetTempBill, directly or through the dialog, which empties the
 * store and books the amount in VenueDues before any animation starts. The flying bills are for
 * show; the balance grows when the count in DoMove ends and pays what was booked.
 */
#include "game/venue/bill_node.hpp"

#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/venue/ball_room.hpp"
#include "game/venue/dues.hpp"
#include "game/venue/facilities.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

REGISTER_BEHAVIOUR(BillNode);

namespace {

constexpr float blink_on_seconds = 4.6f, blink_off_seconds = 2;
constexpr float scatter_seconds = 0.5f, shortest_flight_seconds = 1, longest_flight_seconds = 1.3f;
constexpr float count_delay_seconds = 1.2f, bill_count_seconds = 0.4f, label_seconds = 1;
constexpr int scatter_reach = 130; // canvas units
constexpr int last_bill = 14;

// Returns the store itself, so adding or assigning through the reference changes the stored
// number.
const StoredBig& uncollected() {
    return DefineData::Ins()->TempSaveOutSuperMoney;
}

// The share is cut to a whole number: from 10 to 25 at 0.5 adds 7 and gives 17. The end returns
// the target itself, because a double cannot hold every large integer exactly.
std::string between(const BigInt& from, const BigInt& to, float progress) {
    return progress >= 1 ? to.get_str() : BigInt(from + BigInt(BigInt(to - from).get_d() * progress)).get_str();
}

/// Offers to double the uncollected bills for a video. However it is closed, they are then collected.
class DialogVideoBill : public Behaviour {
public:
    void SetPlayGameMode(Action successCall) {
        androidVideoCallback = std::move(successCall);
        text_showBillCount->set_text("×" + uncollected().get().get_str());
    }

private:
    void on_create() override {
        btn_close->on_click(this, &DialogVideoBill::ClosePage);
        btn_cancle->on_click(this, &DialogVideoBill::ClosePage);
        btn_videoStart->on_click(this, &DialogVideoBill::ShowVideo);
        set_text_ids(TextAry, {"100470", "100438", "100439"});
    }
    void ShowVideo() { ADSDK::ShowVideo(this, &DialogVideoBill::GetVideoReward); }
    void GetVideoReward() {
        // Doubles what is in the store now, which may exceed the number shown when the dialog
        // opened. It must precede ClosePage, which collects.
        uncollected() += uncollected().get();
        ClosePage();
    }
    void ClosePage() {
        // The callback is taken out before it runs, so closing again cannot collect twice.
        if (const Action collect = std::exchange(androidVideoCallback, nullptr))
            collect();
        object().destroy();
    }

    Field<ui::Button> btn_close{this, "btn_close"}, btn_cancle{this, "btn_cancle"};
    Field<ui::Button> btn_videoStart{this, "btn_videoStart"};
    Field<ui::Text> text_showBillCount{this, "text_showBillCount"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    Action androidVideoCallback;
};
REGISTER_BEHAVIOUR(DialogVideoBill);

} // namespace

void BillNode::on_create() {
    BuddyOut->on_click(this, &BillNode::collect);
    AddMoneyUpdateText();
}

bool BillNode::in_lobby() const {
    // The venue's bubble sits below a BallRoom; one without such an ancestor is the lobby's.
    return !object().get_above<BallRoom>();
}

void BillNode::AddMoneyUpdateText() {
    const BigInt stored = uncollected().get(), cap = DefineData::Ins()->StorageMax.get();
    text_status->set_text(text_of(stored < cap ? "100190" : "100191"));
    // 300 of 1200 fills a quarter. At or above the cap the fill is simply 1, which also avoids
    // dividing by a cap of 0.
    spr_stored->fill = stored < cap ? static_cast<float>(stored.get_d() / cap.get_d()) : 1;
    // While a count is running it owns the text; writing the final number here would spoil it.
    if (!counting_.playing())
        text_amount->set_text(stored.get_str());
}

void BillNode::show_tick(bool grew) {
    if (!running())
        return;
    if (grew)
        AddbillDoMove();
    // Also reached when the store is at its cap and nothing was added.
    ActivateAnimation(true);
}

void BillNode::AddbillDoMove() {
    // Starts from the number on screen, not from the previous total, so a tick during a count
    // carries on without a jump.
    const BigInt from(text_amount->text(), 10), to = uncollected().get();
    counting_.kill();
    counting_ = tween::value(*this, 0, 1, bill_count_seconds, [this, from, to](float progress) {
                    text_amount->set_text(between(from, to, progress));
                }).ease(Ease::CubicOut);
}

void BillNode::ActivateAnimation(bool activate) {
    // If the light is on, the running cycle is left alone. If it is off, even in the dark part of
    // a cycle, the old routine is stopped and a new cycle starts lit.
    if (activate && FullMoenyAniOBj->active())
        return;
    blinking_.stop();
    FullMoenyAniOBj.set_active(activate);
    if (activate)
        blinking_ = start(ReactivateAnimationAfterDelay(blink_on_seconds));
}

Routine BillNode::ReactivateAnimationAfterDelay(float delay) {
    // Begins with a wait because the caller has just switched the light on. One cycle takes 4.6 +
    // 2 = 6.6 seconds, and it repeats until the routine is stopped.
    while (true) {
        co_await seconds(delay);
        FullMoenyAniOBj.set_active(false);
        co_await seconds(blink_off_seconds);
        FullMoenyAniOBj.set_active(true);
    }
}

void BillNode::collect() {
    const BigInt stored = uncollected().get();
    if (stored <= 0)
        return;
    // The venue may always offer the video; the lobby does so only while the flag in the game
    // state is set.
    const bool may_offer = !in_lobby() || state().g_bIsNeedVideoAd;
    // The offer needs at least half an hour of output: at 1000 an hour, 500 bills bring up the
    // dialog and 499 are collected directly.
    may_offer && 2 * stored >= Venue::hourly_output() ? showPopHint() : GetTempBill();
}

void BillNode::showPopHint() {
    HallUIManager::LoadPrefebs("UI/DialogVideoBill", HallUIManager::Instance()->object())
        ->need<DialogVideoBill>()
        .SetPlayGameMode(guarded(this, &BillNode::GetTempBill));
}

void BillNode::GetTempBill() {
    if (in_lobby())
        log::info("播放动画");
    play_sound(Sound::AddSuperMoney);
    // Read again instead of being passed in, since the store may have grown or been doubled while
    // the dialog was open.
    const BigInt amount = uncollected().get();
    uncollected() = 0;
    // The amount is owed from the moment the store is emptied, so it does not depend on the
    // animation reaching its end.
    VenueDues().owe_bills(amount);
    counting_.kill();
    // The count runs from 1.2 to 1.6 seconds, while the bills, after 0.5 seconds of scatter and at
    // least 1 of flight, begin to land from 1.5.
    call_later("AppendInterval", count_delay_seconds, [this, amount] { DoMove(amount); });
    MoveMoney();
}

void BillNode::MoveMoney() {
    const auto offset = [this] { return static_cast<float>(scatter_.integer(-scatter_reach, scatter_reach)); };
    // The lobby sends 15 bills, numbered 0 to 14, and the venue 14.
    for (int number = in_lobby() ? 0 : 1; number <= last_bill; ++number) {
        SceneObject* bill = instantiate("BallRoom/FlyingBill", Chaopiao);
        bill->name = fmt::format("Node{}", number);
        tween::move_local(*bill, {offset(), offset(), 0}, scatter_seconds).on_complete(this, [this, bill] {
            movetoend(*bill);
        });
    }
}

void BillNode::movetoend(SceneObject& bill) {
    // Random flight times spread out the arrivals, and each bill is destroyed when it lands.
    tween::move(bill, btn_billImage->position(), scatter_.real(shortest_flight_seconds, longest_flight_seconds))
        .ease(Ease::CubicInOut)
        .on_complete(&bill, &SceneObject::destroy);
}

void BillNode::DoMove(const BigInt& targetNumber) {
    // Otherwise the hide call of an earlier collection could remove the label in the middle of
    // this count.
    cancel_calls("HideCount");
    addbilltext->set_text("0");
    addbilltext.set_active(true);
    const auto show = [this, targetNumber](float progress) {
        addbilltext->set_text("+" + between(0, targetNumber, progress));
    };
    tween::value(*this, 0, 1, bill_count_seconds, show).real_time().on_complete(this, [this, targetNumber] {
        // pay_bills is limited to what is still owed, so an amount settled elsewhere in the
        // meantime is not paid again.
        VenueDues().pay_bills(targetNumber);
        call_later("HideCount", label_seconds, [this] { addbilltext.set_active(false); });
    });
}

} // namespace game
