/*
 * Fills the table's short-lived pop-ups by choosing sprites whose names are built from the numbers
 * passed in. The caller opens a pop-up and then calls its SetShowType or SetRateType;
 * PlayerTurnInfo::show does both steps itself and keeps a single turn banner on the table.
 */
#include "game/table/pop_ups.hpp"

#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/language_manager.hpp"

namespace game {

REGISTER_BEHAVIOUR(ConnectingShow);
REGISTER_BEHAVIOUR(HighRate);
REGISTER_BEHAVIOUR(HoleRate);
REGISTER_BEHAVIOUR(PlayerTurnInfo);

void ConnectingShow::SetShowType(int nNums) {
    const bool short_run = nNums <= longest_short_run;
    const auto show_digit = [&](ui::Image& image, int digit) {
        image.set_sprite(fmt::format(
            "{}{}", short_run ? "GameAnimations/liangan2-4/spr_num" : "GameAnimations/liangan5-8/spr_num", digit));
        image.set_native_size();
    };
    // The tens image is hidden below 10. Only the last two digits are drawn, so 12 shows 1 and 2.
    spr_numsInfo0.set_active(nNums >= 10);
    if (nNums >= 10)
        show_digit(*spr_numsInfo0, nNums / 10 % 10);
    show_digit(*spr_numsInfo, nNums % 10);
    show_lettering(*ImageAry[0], short_run ? "2liangan" : "liangan");
    show_lettering(*ImageAry[1], short_run ? "2liangan2-3" : "liangan-2-3");
    play_sound(nNums == 2 ? Sound::AudioConnectCount2 : Sound::AudioConnectCount3);
}

void HighRate::on_create() {
    TablePopUp::on_create();
    // The newest banner takes over Instance().
    instance = this;
}

void HighRate::SetRateType(int nType) {
    show_lettering(*spr_mainImg, fmt::format("spr_highRate{}", nType));
}

void HoleRate::SetRateType(int nType) {
    show_lettering(*spr_mainImg, fmt::format("spr_great{}", nType));
    // A direct pot leaves the effect image as it was.
    if (nType != DirectPot)
        show_lettering(*spr_effectImg, fmt::format("spr_great{}", nType));
}

void PlayerTurnInfo::show(int player, TurnBannerAction action, int type) {
    UIManager::Instance()
        ->pop_up("GameAnimations/daochu/kaiqiu")
        .need<PlayerTurnInfo>()
        .SetShowType(player, static_cast<int>(action), type);
}

void PlayerTurnInfo::SetShowType(int nPlayerIndex, int nActionIndex, int nType) {
    // The new banner is recorded before the former one is destroyed. The comparison keeps a banner
    // from destroying itself when it is set twice.
    if (const Ref<SceneObject> former = std::exchange(newest_, &object()); former && former != &object())
        former->destroy();
    const auto action = static_cast<TurnBannerAction>(nActionIndex);
    const std::string type = action == TurnBannerAction::Groups ? std::to_string(nType) : "";
    const std::string player = std::to_string(nPlayerIndex);
    // The three names follow different patterns. Groups for player 0 with type 1 gives
    // spr_action21, spr_player20 and spr_player0_action21; Turn for player 1 gives spr_action11,
    // spr_player11 and spr_player1_action1.
    show_lettering(*spr_actionInfo,
                   fmt::format("spr_action{}{}", nActionIndex, action == TurnBannerAction::Turn ? player : type));
    show_lettering(
        *spr_playerInfo,
        fmt::format("spr_player{}{}", action == TurnBannerAction::Break ? "" : std::to_string(nActionIndex), player));
    show_lettering(*spr_totalInfo, fmt::format("spr_player{}_action{}{}", player, nActionIndex, type));
}

} // namespace game
