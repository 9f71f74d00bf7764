/*
 * Runs the daily sign-in page, where seven cards stand for the seven claims of a cycle. When the
 * page opens, the stored number of claims and the stamp of the last one decide which card is
 * today's and whether it can still be taken. A click on that card first records the claim, then
 * gives the gift and opens its pop-up, and last redraws the card. The stored values carry the
 * cycle from one visit to the next.
 */
#include "game/lobby/daily_allowances.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

namespace {

using AwardType::diamond, AwardType::gold, AwardType::ticket;
// Both tables are indexed by the day, counted from 0, and have to be changed together. The cycle
// takes its length from this one.
constexpr Table<AwardType, 7> list_rewardType{{gold, ticket, gold, ticket, gold, ticket, diamond}};
constexpr Table<int, 7> list_rewardCount{{10000, 2, 30000, 4, 50000, 6, 30}};
constexpr int cycle_days = list_rewardType.size();
constexpr int m_nSignCueIndex = 6;
constexpr Item first_cycle_prize{AwardType::cue, m_nSignCueIndex};

/// One gift a day in a cycle of seven, which goes on by claims and not by dates.
class DailySign : public Behaviour {
    void on_create() override {
        btn_close->on_click(this, &DailySign::ClosePage);
        bCanGetReward = last_claim_.due();
        // A full cycle starts over only when the next claim is due. On the day of the seventh
        // claim the count stays at 7, so the page still shows all cards as claimed.
        if (bCanGetReward && (claims_ >= cycle_days || claims_ < 0 || last_claim_.never()))
            claims_ = 0;
        // Before the claim the count is the index of the next card, after it that of the card just
        // taken. With 3 claims and one due, card 3 is open; once it is claimed the count is 4, and
        // 4 - 1 gives card 3 again.
        m_nSignBtnIndex = bCanGetReward ? claims_.get() : claims_ - 1;
        for (int day = 0; day < cycle_days; ++day) {
            list_btnGetReward2[day]->on_click(this, [this, day] { OnClickGetReward(day); });
            show_gift(day);
            show_status(day);
        }
        fit_to_long_screen(object());
    }

    // The last card gives the cue until it has been granted once; later cycles give the 30
    // diamonds of the tables.
    bool gives_cue(int day) const { return day == cycle_days - 1 && cue_granted_ != 1; }

    void show_gift(int day) const {
        const bool is_cue = gives_cue(day);
        list_sprReward[day]->set_sprite(is_cue ? first_cycle_prize.icon() : currency_icon(list_rewardType[day]));
        list_textRewardCount[day]->set_text(is_cue ? first_cycle_prize.name() : std::to_string(list_rewardCount[day]));
    }

    void show_status(int day) const {
        const bool today = day == m_nSignBtnIndex, open = today && bCanGetReward;
        // Takes in the earlier cards, and today's too once it has been claimed.
        const bool claimed = day <= m_nSignBtnIndex && !open;
        list_btnGetReward2[day]->object().at("spr_today").set_active(today);
        list_objCanGetReward[day]->set_active(open);
        list_objRewardOver[day]->set_active(claimed);
        list_textWaitSign[day]->object().set_active(!open);
        if (claimed)
            list_textWaitSign[day]->set_text_id("100374");
    }

    void OnClickGetReward(int nIndex) {
        // Every card has a click handler, so this turns away the other days and a second click on
        // today's.
        if (!bCanGetReward || nIndex != m_nSignBtnIndex)
            return;
        // The claim is recorded before anything is given, and show_status() below needs the flag
        // cleared to draw the card as claimed.
        bCanGetReward = false;
        claims_ += 1;
        last_claim_.stamp();
        SceneObject& lobby = HallUIManager::Instance()->object();
        if (gives_cue(nIndex)) {
            // Set after gives_cue() was asked, as it turns that answer to false. The card is not
            // drawn again by show_gift(), so it keeps the picture of the cue.
            cue_granted_ = 1;
            first_cycle_prize.grant();
            GetReward::show(lobby, first_cycle_prize.code(), 1);
        } else {
            grant(list_rewardType[nIndex], list_rewardCount[nIndex]);
            GetReward::open(lobby, state().g_bIsNeedVideoAd)
                .setRewardInfo(true, static_cast<int>(list_rewardType[nIndex]), list_rewardCount[nIndex], 0, 0);
        }
        show_status(nIndex);
    }

    void ClosePage() { object().destroy(); }

    const StoredInt claims_{"qv_dorvu_sign_day"}; ///< in this cycle
    const StoredInt cue_granted_{"qv_dorvu_sign_cue_is_get"};
    const DailyAllowances allowances_{};
    // Refers into allowances_, which must therefore stay declared above it: members are
    // initialised in the order of declaration.
    const DayStamp& last_claim_ = allowances_.last_sign_in;
    bool bCanGetReward = true;
    int m_nSignBtnIndex = 0; ///< today's card

    FieldList<ui::Image> list_sprReward{this, "list_sprReward"};
    FieldList<ui::Button> list_btnGetReward2{this, "list_btnGetReward2"};
    FieldList<SceneObject> list_objCanGetReward{this, "list_objCanGetReward"};
    FieldList<SceneObject> list_objRewardOver{this, "list_objRewardOver"};
    FieldList<ui::Text> list_textWaitSign{this, "list_textWaitSign"};
    FieldList<ui::Text> list_textRewardCount{this, "list_textRewardCount"};
    Field<ui::Button> btn_close{this, "btn_close"};
};
REGISTER_BEHAVIOUR(DailySign);

} // namespace

} // namespace game
