/*
 * Sets up the display over the table and answers the game's calls on it. on_create fits the top
 * bar to the mode and the controls to the device, puts the power slider on its side and, against
 * the computer, draws the opponent's cue and strength. During play the spin picker changes places
 * with its button, and banners for pots, runs and praise open under obj_popUps. The slider and the
 * wheel stand on opposite sides and are shown and hidden together.
 */
#include "game/match/ui_manager.hpp"

#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/rank_ladder.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/pop_ups.hpp"
#include "game/table/power_slider.hpp"
#include "game/table/spin_disc.hpp"

namespace game {

REGISTER_BEHAVIOUR(UIManager);

namespace {

constexpr float match_title_size = 35;
// Half the height, in world units: as wide a view as on a 16:9 screen, so that the slider and the wheel clear the
// rails.
constexpr float tablet_view = 5.6;
// Canvas units.
constexpr float slider_inset = 82, wheel_outset = 272, long_screen_shift = 50;
constexpr float hole_rate_rise = 100;
constexpr int ai_levels = 8, best_venue_power = 30;

void show_rank(ui::Image& badge, int level) {
    badge.set_sprite(fmt::format("Game/RankLevelAbout/spr_rankLevel{}", RankLadder::tier_of(level)));
    badge.object().set_active(true);
}

void hang_on_edge(SceneObject& control, float edge, float x) {
    control.set_anchors({edge, 0.5f}, {edge, 0.5f});
    control.set_anchored_position({x, control.anchored_position().y});
}

/// A share of `best` that goes with the opponent's level, give or take a little.
int by_ai_level(int scale, int spread, int best) {
    // At level 4 of 8, scale 30 and spread 3 give 30 * 4 / 8 = 15, so 12 to 18; at level 8 the
    // range 27 to 33 is cut at 30. Multiplying first matters, as 4 / 8 alone is 0 in integers.
    return std::clamp(dice().integer(-spread, spread) + scale * state().g_nAILevel / ai_levels, 0, best);
}

} // namespace

void UIManager::on_create() {
    instance = this;
    btn_setting->on_click(this, &UIManager::OnSetting);
    listen_to_hooks();
    listen_to_lucky_target();
    adapt_to_mode();
    adapt_to_device();
    // A stored 0 means left. adapt_to_device must come first: its shift moves the slider inwards
    // only while it is on the left, whereas a change of side here works out the place afresh with
    // the shift included.
    SetPowerShootOnLeft(state().ShootPowerSliderLeft == 0);
    world()
        .root()
        .at<ui::Image>("spr_uiTable")
        .set_sprite(fmt::format("Shop/Table/spr_ballTable_{}", state().m_nUseTableIndex.get()));
    if (state().against_computer())
        draw_opponents_cue();
    refreshTitle();
}

void UIManager::on_start() {
    btn_selectSide->on_click(this, &UIManager::ShowShootPointSelect);
    m_myShotSideControl->setPointInitPos();
    set_text_ids(TextAry, {"100365", "100365"});
}

std::array<SceneObject*, 4> UIManager::top_objects() const {
    return {obj_myGameInfo, obj_rivalGameInfo, obj_gameTitleBg, obj_PotedBallsGUI};
}

void UIManager::adapt_to_mode() {
    const int mode = state().nGameMode;
    if (mode != GameModeChallenge && mode != GameModeLuckyTarget && mode != GameModeStageEditor)
        return;
    for (SceneObject* top : top_objects())
        top->set_active(false);
    obj_challengeGameTop.set_active(mode == GameModeChallenge);
    obj_luckyTargetTop.set_active(mode == GameModeLuckyTarget);
    obj_stageEditor.set_active(mode == GameModeStageEditor);
}

void UIManager::adapt_to_device() {
    if (state().g_bIsLongScreen) {
        spr_myNewSlider.object().set_local_x(spr_myNewSlider.object().local_position().x + long_screen_shift);
        spr_accurateRotate->set_local_x(spr_accurateRotate->local_position().x - long_screen_shift);
        for (SceneObject* top : top_objects())
            top->set_scale(Tuning::g_vec3LongScreenScale);
    } else if (state().g_bIsPad) {
        // On a 4:3 screen a half height of 5.6 gives a half width of 7.47, as much as 4.2 gives at
        // 16:9.
        world().camera()->set_half_height(tablet_view);
    }
}

void UIManager::draw_opponents_cue() {
    GameManager& game = state();
    const int best_account_power = Tuning::list_accountLevelPlusStrength.back();
    // At the top level the middle of the draw is cue_count, one past the last index, so the upper
    // limit is what keeps the index in range.
    game.aiCueIndex = by_ai_level(Tuning::cue_count, 5, Tuning::cue_count - 1);
    const int venue_power = by_ai_level(best_venue_power, 3, best_venue_power);
    const int account_power = by_ai_level(best_account_power, 3, best_account_power);
    const int cue_power = game.listCueAttribute.at(static_cast<std::size_t>(game.aiCueIndex)).nStrength;
    game.aiMaxCueForce = static_cast<float>(account_power + venue_power + cue_power) * myNewSlider::strength_per_power;
}

void UIManager::refreshTitle() {
    const GameManager& game = state();
    switch (game.nGameMode) {
    case GameModeLocalDouble:
        text_scoreShow->set_text(fmt::format("{}:{}", game.m_nLocalDoubleLeftWin, game.m_nLocalDoubleRightWin));
        break;
    case GameModeAiLevel: text_scoreShow->set_text_id(room_name_id()); break;
    case GameModeMatch:
        text_scoreShow->set_text_id(room_name_id());
        text_scoreShow->font_size = match_title_size;
        break;
    case GameModeFreePractice: text_scoreShow->set_text_id("100465"); break;
    case GameModeRank:
        text_scoreShow->set_text_id("100466");
        show_rank(*spr_myRankLevel, game.m_nMyRankLevel);
        show_rank(*spr_rivalRankLevel, game.m_nRivalRankLevel);
        break;
    default: text_scoreShow.object().parent()->set_active(false);
    }
}

SceneObject* UIManager::GetUI(const std::string& name, int) {
    return open_template("UI/" + name, object(), name);
}

SceneObject* UIManager::LoadPrefebs(const std::string& name, SceneObject& getTransform) {
    return open_template(name, getTransform, name);
}

// The side is read from the sign of the slider's x, and nothing moves when it is already right. On
// the left the slider is placed 82 inside the left edge and the wheel 272 past the right one; a
// long screen makes that 132 and 222. On the right all is mirrored, and the wheel is turned by 180
// degrees.
void UIManager::SetPowerShootOnLeft(bool bIsLeft) {
    SceneObject& slider = spr_myNewSlider.object();
    if (bIsLeft == (slider.local_position().x < 0))
        return;
    const float shift = state().g_bIsLongScreen ? long_screen_shift : 0;
    const float inwards = bIsLeft ? 1 : -1;
    hang_on_edge(slider, bIsLeft ? 0 : 1, inwards * (slider_inset + shift));
    hang_on_edge(*spr_accurateRotate, bIsLeft ? 1 : 0, inwards * (wheel_outset - shift));
    spr_accurateRotate->set_euler({90, 0, bIsLeft ? 0 : 180});
}

void UIManager::controllerShow(bool bIsShow) {
    if (bIsShow)
        spr_myNewSlider->ResetAll();
    spr_myNewSlider.set_active(bIsShow);
    spr_accurateRotate.set_active(bIsShow);
}

void UIManager::SetCueShow(bool bShow) {
    // The wish is recorded even when the cue has no child; the effect is taken to be the last one.
    m_bIsShowCueSpecial = bShow;
    const SceneObject& cue = *spr_myNewSlider->GetCueBallController().obj_cue;
    if (!cue.children().empty())
        cue.children().back()->set_active(bShow);
}

// Against the computer the picker opens only while the player holds the cue and
// g_bNeedStopTimeCount is off; other modes do not check.
void UIManager::ShowShootPointSelect() {
    const GameManager& game = state();
    if (game.against_computer() && (!game.hasCueInMyHand || game.g_bNeedStopTimeCount))
        return;
    btn_selectSide.set_active(false);
    panel_showSelectSide.set_active(true);
    SetCueShow(false);
}

void UIManager::HideShootPointSelect(Vec3 point) {
    btn_selectSide.set_active(true);
    panel_showSelectSide.set_active(false);
    spr_shootPoint->set_local_position(point);
}

void UIManager::ResumePlusSide() {
    // Must come before SureSide, so that an open picker confirms the reset point rather than the
    // player's choice.
    m_myShotSideControl->resumeSidePoint();
    // A picker left open by a time-out would put the player's spin on the opponent's shot.
    if (panel_showSelectSide->active())
        m_myShotSideControl->SureSide();
    spr_shootPoint->set_local_position(Vec3(0));
}

void UIManager::ShowHoleRate(int nIndex, int nShowType) {
    SceneObject& rating = pop_up("GameAnimations/daochu/daikoupingjia");
    // From the middle of the screen.
    const Vec2 pocket = g_listHolePosInScreen.at(static_cast<std::size_t>(nIndex));
    // Above a pocket of the far rail lies the players' bar: the rating goes on the cloth below it instead.
    const bool far_rail = pocket.y > 0;
    // Both cases move towards the middle: a pocket at y = 250 is rated at 150, one at -250 at
    // -150.
    rating.set_local_position(Vec3(pocket + Vec2(0, far_rail ? -hole_rate_rise : hole_rate_rise), 0));
    rating.need<HoleRate>().SetRateType(nShowType);
}

void UIManager::ShowHighRate(int nType) {
    // A pot on the break counts only while the shot has had no praise: the first such call raises
    // the counter to 1 and stops, the second passes. The flag is not cleared here, so it must be
    // reset before a later shot can be praised.
    if (m_bIsShowHightRate || (nType == PotOnTheBreak && ++nShowLuckyOpenBallRateNeedCount <= 1))
        return;
    m_bIsShowHightRate = true;
    play_sound(Sound::AudioHighRate);
    pop_up("GameAnimations/daochu/gaojipingjia").need<HighRate>().SetRateType(nType);
}

void UIManager::ShowConnectingCount(int nCount) {
    if (nCount <= 1)
        return;
    const bool short_run = nCount <= ConnectingShow::longest_short_run;
    pop_up(short_run ? "GameAnimations/daochu/liangan2-4" : "GameAnimations/daochu/liangan5-8")
        .need<ConnectingShow>()
        .SetShowType(nCount);
}

void UIManager::show_time_limit(SceneObject& badge, ui::Text& number, int seconds) {
    // Repeated calls with the same number do nothing, so the punch and the sound come once for
    // each second shown. A hidden badge that still holds the number is shown again.
    if (badge.active() && number.text() == std::to_string(seconds))
        return;
    badge.set_active(true);
    number.set_number(seconds);
    tween::punch_scale(badge, 0.2f, 0.3f);
    play_sound(Sound::AudioTimeCount);
}

} // namespace game
