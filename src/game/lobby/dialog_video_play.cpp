/*
 * Offers a video to a player who is short of an entry fee. The opener first passes the fee, the
 * room and a callback; the finished video grants the gold and then calls back with the room.
 */
#include "game/lobby/dialog_video_play.hpp"

#include "game/state/items.hpp"
#include "game/state/language_manager.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

REGISTER_BEHAVIOUR(DialogVideoPlay);

void DialogVideoPlay::on_create() {
    btn_close->on_click(this, &DialogVideoPlay::ClosePage);
    btn_cancle->on_click(this, &DialogVideoPlay::ClosePage);
    btn_videoStart->on_click(this, &DialogVideoPlay::ShowVideo);
}

void DialogVideoPlay::on_start() {
    set_text_ids(TextAry, {"100233", "100510", "100511", "100512"});
}

void DialogVideoPlay::SetPlayGameMode(std::function<void(int)> SuccessCall, int nLevel, int nNeed) {
    androidVideoCallback = std::move(SuccessCall);
    m_nLevel = nLevel;
    m_nNeedGold = nNeed;
}

void DialogVideoPlay::ShowVideo() {
    ADSDK::ShowVideo(this, &DialogVideoPlay::GetVideoReward);
}

// The gold comes before the callback, because the lobby's callback checks the fee again.
void DialogVideoPlay::GetVideoReward() {
    grant(AwardType::gold, m_nNeedGold);
    if (androidVideoCallback)
        androidVideoCallback(m_nLevel);
    ClosePage();
}

} // namespace game
