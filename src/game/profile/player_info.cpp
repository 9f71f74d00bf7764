/*
 * Fills the profile panel from the game state when it is created, then keeps up only the parts
 * that can change while it is open. The cue follows the equipment hook and the red dot of the
 * venue button follows the currency hook. The head and the level gift mark wait for a call from
 * outside. Leaving, by the home or the venue button, destroys the panel.
 */
#include "game/profile/player_info.hpp"

#include "game/lobby/daily_allowances.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/shop/item_art.hpp"
#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/rank_ladder.hpp"
#include "game/state/shot_bonus.hpp"
#include "game/venue/red_dots.hpp"

namespace game {

REGISTER_BEHAVIOUR(PlayerInfo);

namespace {

/// Cut, not rounded, to two decimals, which a whole rate goes without.
std::string win_rate(long long won, long long played) {
    // Multiplies first, so the division keeps two decimals: 2 won of 3 is 20000 / 3 = 6666, shown
    // as 66.66%, while 1 of 2 is 5000, shown as 50%. No rounds played counts as 0%.
    const long long hundredths = played > 0 ? won * 10000 / played : 0;
    // The padding matters for small remainders: 1 of 99 gives 101, which has to read 1.01%, not
    // 1.1%.
    return hundredths % 100 == 0 ? fmt::format("{}%", hundredths / 100)
                                 : fmt::format("{}.{:02}%", hundredths / 100, hundredths % 100);
}

} // namespace

void PlayerInfo::on_create() {
    instance = this;
    btnGoHome->on_click(this, &PlayerInfo::OnGoHomeClick);
    // The picture takes no clicks itself; its button is looked up from the picture upwards in the
    // scene.
    spr_head.object().get_above<ui::Button>()->on_click(this, &PlayerInfo::OnHeadClick);
    btn_moreInfo->on_click(this, &PlayerInfo::OnMoreInfoClick);
    btn_showLevelReward->on_click(this, [] { HallUIManager::Instance()->OnShowLevelRewardClick(); });
    btn_ballRoom->on_click(this, &PlayerInfo::OnBallRoomClick);
    state().hooks.equipment_changed(this, &PlayerInfo::updateCueInfo);
    state().hooks.currencies_changed(this, &PlayerInfo::UpdateRedPoint);

    text_nickName->set_text(text_of("100176") + state().myNickName.get());
    updateMyHead();
    updatePlayerLevel();
    show_record();
    show_rank();
    updateCueInfo();
    // The character is loaded before it is told to play, since the animation belongs to what is
    // loaded.
    obj_role->load(DefineData::LoadTexturestr(DefineData::Ins()->NowRolepathIndex));
    obj_role->play("animation");
    CheckLevelNewPointShow();
    UpdateRedPoint();
    fit_to_long_screen(object());
}

void PlayerInfo::updateMyHead() {
    spr_head->set_sprite(head_sprite(state().myHeadIndex));
}

void PlayerInfo::updatePlayerLevel() {
    text_level->set_number(state().m_nMyAccountLevel);
    slider_exp->fill = experience_share();
    ShotBonus::total().show(list_textPropertyPlus);
}

// The positions are fixed by the template: rounds won, rounds played, win rate, challenge index.
void PlayerInfo::show_record() {
    const GameManager& game = state();
    list_textGameInfo[0]->set_number(game.myWinRound);
    list_textGameInfo[1]->set_number(game.myTotalRound);
    list_textGameInfo[2]->set_text(win_rate(game.myWinRound, game.myTotalRound));
    list_textGameInfo[3]->set_number(game.myChallengeIndex);
}

void PlayerInfo::show_rank() {
    const int level = state().m_nMyRankLevel;
    spr_myRank->set_sprite(fmt::format("GameAnimations/RankLevelAbout/spr_rankLevel{}", RankLadder::tier_of(level)));
    show_level_name(level, *text_myRank, *spr_maxRank);
}

// Runs at creation and again on every equipment change, and reads the equipped cue afresh each
// time.
void PlayerInfo::updateCueInfo() {
    const Item item = Item::equipped_of(AwardType::cue);
    const auto& cue = cue_row(item.row);
    spr_cueRank->set_sprite(grade_badge(item));
    text_cueName->set_text(item.name());
    show_cue(*sprite_cue, item.row);
    // The cue's own figures are wrapped as a bonus just to be written by the same code as the
    // bonuses.
    ShotBonus{cue.nLineLength, cue.nStrength, cue.nSide, static_cast<float>(cue.nTime)}.show(list_textCueProperty);
}

void PlayerInfo::CheckLevelNewPointShow() {
    btn_showLevelReward.object().at("spr_haveNew").set_active(level_gift_waiting());
}

void PlayerInfo::UpdateRedPoint() {
    btn_ballRoom.object().at("PlayerInfoPoint").set_active(RedDataManager::IsHaveRedPoint());
}

void PlayerInfo::OnBallRoomClick() {
    HallUIManager::Instance()->HideRankWait();
    HallUIManager::Instance()->open_venue();
    // Comes last, as nothing of this panel may be used once it is destroyed.
    object().destroy();
}

} // namespace game
