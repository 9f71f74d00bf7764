/*
 * Runs the lucky wheel page: it shows the sectors with their odds, takes the payment for a spin,
 * turns the wheel and announces the prize. StartTurnTable() pays, draws the sector and starts the
 * turn; the animation only leads to a result that is already fixed. TurnComplete() then settles
 * the spin and sets up the offer for the next one. m_bNowIsTurning covers the time between the
 * two, when neither another spin nor closing the page is accepted. A watched video gives a ticket
 * and then goes the same way.
 */
#include "framework/pool_manager.hpp"
#include "game/daily/wheel.hpp"
#include "game/lobby/daily_allowances.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

namespace {

// The amount is text: show_offer() prints it as it stands, and pay() charges the same price.
const Price diamond_price{ItemPriceType::Diamond, "10"};
constexpr float turn_seconds = 5;
constexpr int full_turn = 360, sector_degrees = full_turn / Wheel::sectors.size();
// Has to stay below half of sector_degrees, or the wheel could come to rest on a neighbour of the
// sector that was drawn.
constexpr int stop_spread = 21; ///< degrees to either side of a sector's middle
constexpr int fewest_turns = 4, most_turns = 6;
constexpr float start_button_aside = 218; ///< makes room for the video button

/// The lucky wheel: a spin for a ticket, for diamonds or for a video.
class LuckyTurn : public Behaviour {
    void on_create() override {
        for (int index = 0; index < Wheel::sectors.size(); ++index)
            show_sector(index);
        btn_close->on_click(this, &LuckyTurn::ClosePage);
        btn_startTurn->on_click(this, &LuckyTurn::StartTurnTable);
        btn_videoStartTurn->on_click(this, &LuckyTurn::onVideoCall);
        btn_showPercent->on_click(this, &LuckyTurn::ShowPercent);
        btn_hidePercent->on_click(this, &LuckyTurn::HidePercent);
        show_offer("100101");
        updateProperty();
        fit_to_long_screen(object());
    }

    void show_sector(int index) const {
        const Wheel::Sector& sector = Wheel::sectors[index];
        const SceneObject& odds = *list_objOdds[index];
        for (ui::Image* icon : {list_sprReward[index], &odds.at<ui::Image>("icon")})
            icon->set_sprite(currency_icon(sector.type));
        for (ui::Text* count : {list_textReward[index], &odds.at<ui::Text>("count")})
            count->set_text(fmt::format("x{}", sector.count));
        // The 100.0 makes this a floating-point division. A weight of 5 in a total of 200 is shown
        // as 2.5%.
        odds.at<ui::Text>("chance").set_text(fmt::format("{:.1f}%", 100.0 * sector.weight / Wheel::total_weight()));
    }

    void show_offer(const char* after_diamond_price) const {
        // A ticket goes before diamonds, in the same order as in StartTurnTable(). The video is
        // offered only to a player without a ticket.
        const bool by_ticket = state().myTicket > 0, by_video = !by_ticket && state().g_bIsNeedVideoAd;
        spr_usePropertyType->set_sprite(currency_icon(by_ticket ? AwardType::ticket : AwardType::diamond));
        text_usePropertyCount->set_text(by_ticket ? "x1" + text_of("100441")
                                                  : "x" + diamond_price.amount + text_of(after_diamond_price));
        btn_startTurn.object().set_local_x(by_video ? start_button_aside : 0);
        btn_videoStartTurn.set_active(by_video);
        // A stored count below 0 is shown as 0 and leaves the buttons off.
        const int spins = std::max(allowances_.wheel_spins_left.get(), 0);
        text_leaveCount->set_text(fmt::format("{}/{}", spins, DailyAllowances::wheel_spins_a_day));
        allow_spins(spins > 0);
    }

    void allow_spins(bool allowed) const {
        btn_startTurn->set_interactable(allowed);
        btn_videoStartTurn->set_interactable(allowed);
    }

    // Refreshes the lobby's figures together with those of this page.
    void updateProperty() const {
        text_diamondCount->set_number(state().myDiamond);
        text_ticketCount->set_number(state().myTicket);
        HallUIManager::Instance()->updateProperty();
    }

    void StartTurnTable() {
        // Comes before any payment, so that a call during a turn costs nothing.
        if (m_bNowIsTurning)
            return;
        // Also tested before paying: with no spins left, the player keeps the ticket or the
        // diamonds.
        if (allowances_.wheel_spins_left <= 0)
            return HallUIManager::Instance()->showPrompt(text_of("100500"), true);
        if (state().myTicket > 0)
            state().myTicket -= 1;
        else if (!diamond_price.pay())
            return PoolManager::TipsLife(object(), text_of("100243"));
        m_bNowIsTurning = true;
        allow_spins(false);
        updateProperty();
        // The index is kept for TurnComplete(), which reads the prize from it.
        m_nGetRewardIndex = Wheel::draw();
        turn_to(m_nGetRewardIndex);
    }

    void turn_to(int sector) {
        // The target is an absolute angle, while the wheel starts from where it last stopped. The
        // extra turn makes up for that: from 300 degrees with 4 drawn, it runs to 5 * 360 + stop,
        // which is 1500 degrees and the stop, still over four turns.
        const int turns = dice().integer(fewest_turns, most_turns + 1) + (angle_ == 0 ? 0 : 1);
        const int stop = sector * sector_degrees + dice().integer(-stop_spread, stop_spread);
        tween::value(*this, angle_, static_cast<float>(turns * full_turn + stop), turn_seconds,
                     [this](float degrees) { set_angle(degrees); })
            .ease(Ease::CubicOut)
            .on_complete(this, &LuckyTurn::TurnComplete);
    }

    void set_angle(float degrees) {
        // Brings the running total back below 360, so the next turn starts from the angle that is
        // seen.
        angle_ = std::fmod(degrees, static_cast<float>(full_turn));
        spr_turn->set_local_euler({0, 0, angle_});
        // Ticks after more than a sector's width since the last tick. The jump from near 360 back
        // to 0 is a large difference too, and ticks as well.
        if (std::abs(angle_ - fLastRotate) > sector_degrees) {
            fLastRotate = angle_;
            AudioManager::Instance()->playLuckTurnSound();
        }
    }

    void TurnComplete() {
        m_bNowIsTurning = false;
        // Comes before show_offer() and updateProperty(), so that both show the state it leaves
        // behind.
        Wheel::settle();
        const Wheel::Sector& prize = Wheel::sectors[m_nGetRewardIndex];
        GetReward::show(HallUIManager::Instance()->object(), static_cast<int>(prize.type), prize.count);
        show_offer("100441");
        updateProperty();
    }

    void onVideoCall() { ADSDK::ShowVideo(this, &LuckyTurn::GetVideoReward); }

    // StartTurnTable() finds the new ticket and spends it, so no diamonds are charged. If it
    // refuses the spin, the ticket stays with the player.
    void GetVideoReward() {
        grant(AwardType::ticket, 1);
        StartTurnTable();
    }

    void ShowPercent() { panel_percent.set_active(true); }
    void HidePercent() { panel_percent.set_active(false); }

    void ClosePage() {
        // TurnComplete() belongs to this page and settles the spin, so the page has to last until
        // the wheel stands still.
        if (m_bNowIsTurning)
            return;
        object().destroy();
        state().CheckTimeCueOver(-1);
    }

    const DailyAllowances allowances_{};
    // The sector of the current or last spin, an index into Wheel::sectors.
    int m_nGetRewardIndex = 0;
    bool m_bNowIsTurning = false;
    // Kept between spins, as the next turn starts from it.
    float angle_ = 0;      ///< degrees anticlockwise
    float fLastRotate = 0; ///< the angle at the last tick

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<SceneObject> spr_turn{this, "spr_turn"};
    // This list, list_textReward and list_objOdds run parallel to Wheel::sectors and need an entry
    // for every sector.
    FieldList<ui::Image> list_sprReward{this, "list_sprReward"};
    FieldList<ui::Text> list_textReward{this, "list_textReward"};
    FieldList<SceneObject> list_objOdds{this, "list_objOdds"};
    Field<ui::Button> btn_startTurn{this, "btn_startTurn"};
    Field<ui::Button> btn_videoStartTurn{this, "btn_videoStartTurn"};
    Field<ui::Text> text_leaveCount{this, "text_leaveCount"};
    Field<ui::Text> text_diamondCount{this, "text_diamondCount"};
    Field<ui::Text> text_ticketCount{this, "text_ticketCount"};
    Field<ui::Image> spr_usePropertyType{this, "spr_usePropertyType"};
    Field<ui::Text> text_usePropertyCount{this, "text_usePropertyCount"};
    Field<ui::Button> btn_showPercent{this, "btn_showPercent"};
    Field<SceneObject> panel_percent{this, "panel_percent"};
    Field<ui::Button> btn_hidePercent{this, "btn_hidePercent"};
};
REGISTER_BEHAVIOUR(LuckyTurn);

} // namespace

} // namespace game
