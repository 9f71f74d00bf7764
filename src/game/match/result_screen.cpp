/*
 * Runs what the screens at the end of a match share. on_create wires the buttons and plays the
 * jingle, and a watched video hands over to the derived screen's GetVideoReward. RewardRows fills
 * in a win's rewards, and open_over_table lays a further screen on top or throws when it cannot be
 * loaded.
 */
#include "game/match/result_screen.hpp"

#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/presentation.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

void ResultScreen::on_create() {
    btn_goHome->on_click(this, [] { OnGoHome(); });
    btn_video->on_click(this, &ResultScreen::ShowVideo);
    btn_nextStage->on_click(this, &ResultScreen::OnNextStage);
    fit_to_long_screen(object());
    play_sound(jingle_);
    if (!state().g_bIsNeedVideoAd)
        withdraw_video();
}

void ResultScreen::withdraw_video() {
    btn_video.set_active(false);
    btn_nextStage.object().set_local_x(0);
}

void ResultScreen::OnGoHome() {
    return_to_lobby(GameModeNone);
}

void ResultScreen::ShowVideo() {
    ADSDK::ShowVideo(this, [this] {
        // The button goes first, so that none is left to tap once the reward is paid.
        withdraw_video();
        GetVideoReward();
    });
}

void RewardRows::show(const std::array<int, 4>& amounts) const {
    for (int row = 0; const int amount : amounts) {
        txt_reward[row]->set_number(amount);
        obj_reward[row++]->set_active(amount != 0);
    }
    // With nothing won at all, the parent of the first row is hidden too.
    obj_reward[0]->parent()->set_active(amounts != std::array<int, 4>{});
}

SceneObject& open_over_table(const std::string& name) {
    SceneObject* screen = UIManager::LoadPrefebs("GameAnimations/daochu/" + name, UIManager::Instance()->object());
    if (!screen)
        throw std::runtime_error(fmt::format("the screen {} is missing", name));
    return *screen;
}

} // namespace game
