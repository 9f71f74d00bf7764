/*
 * Runs the account level page, on which the player leafs through the levels and takes their gifts.
 * It opens at the player's own level, and RefreshInfoByLevel() redraws perks, packages and both
 * claim buttons for the level on show. A claim marks the package as taken, grants it, and goes
 * through announce(), which redraws the page from the stored marks and opens the pop-up. While the
 * page is open, on_frame() watches for the change of day that renews the daily allowances.
 */
#include "engine/core/text_format.hpp"
#include "game/daily/level_packages.hpp"
#include "game/lobby/daily_allowances.hpp"
#include "game/lobby/get_reward.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/profile/player_info.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/shot_bonus.hpp"

namespace game {

namespace {

/// For each perk, the level that brings it; every later one raises it. Each level's own package is new.
constexpr int new_at_every_level = -1;
// The first entry, -1, lies below every level, so that perk is shown on every page. The last is
// hidden on pages 1 and 2, new on page 3 and raised from page 4 on.
constexpr Table<int, 6> perk_first_levels{{new_at_every_level, 1, 1, 1, 1, 3}};
// The order of the texts in text_levelReward, which the scene's list has to follow.
enum PackageSlot { GoldSlot, ItemSlot, DiamondSlot, TicketSlot };

// The text for page 0 wins over the taken mark. A level that is not reached yet gets the same text
// as one that can be claimed, but its button does not react.
void set_up_claim(ui::Button& button, int page, bool taken, bool reached) {
    button.set_interactable(page > 0 && reached && !taken);
    button.object().at<ui::Text>("text_getReward").set_text_id(page == 0 ? "100351" : taken ? "100374" : "100352");
}

/// The account level, and a page for each level with its perks and its two gifts.
class LevelReward : public Behaviour {
    void on_create() override {
        btnGoHome->on_click(this, &LevelReward::OnGoHomeClick);
        btn_getDailyReward->on_click(this, &LevelReward::GetDailyPackageOnClick);
        btn_getLevelReward->on_click(this, &LevelReward::GetLevelPackageOnClick);
        btn_getExp->on_click(this, &LevelReward::GetExpOnClick);
        btn_nextLevel->on_click(this, &LevelReward::OnNextLevelClick);
        btn_previousLevel->on_click(this, &LevelReward::OnPreviousLevelClick);
        show_account(state().m_nMyAccountLevel);
        RefreshInfoByLevel(state().m_nMyAccountLevel);
        fit_to_long_screen(object());
    }

    void on_frame() override {
        // never() has to be asked before renew() touches the day. renew() stands first in the
        // condition so that it also runs on the very first day, when nothing needs to be reset.
        if (const bool first = allowances_.package_day.never(); !allowances_.package_day.renew() || first)
            return;
        state().myCanExchangeCount = DailyAllowances::exchanges_a_day;
        allowances_.daily_package_taken = 0;
    }

    void show_account(int level) const {
        const std::string digits = std::to_string(level);
        // Level 12 shows "1" and "2". For level 7 the first and the last digit are the same
        // character, so the second picture is hidden below.
        spr_level0->set_sprite(fmt::format("Hall/LevelReward/spr_num_{}", digits.front()));
        spr_level1->set_sprite(fmt::format("Hall/LevelReward/spr_num_{}", digits.back()));
        spr_level1.set_active(digits.size() > 1);
        if (digits.size() > 1)
            spr_level0.object().set_local_x(-spr_level1.object().local_position().x);
        slider_myExp->fill = experience_share();
        // A stored value below 0 is shown as 0.
        text_exp->set_text(fmt::format("{}/{}", std::max(state().m_nMyAccountExp.get(), 0), experience_needed()));
        // The button that leads to a game against the computer is offered at level 0 only.
        btn_getExp.set_active(level == 0);
    }

    void OnNextLevelClick() { RefreshInfoByLevel(nShowLevel + 1); }
    void OnPreviousLevelClick() { RefreshInfoByLevel(nShowLevel - 1); }

    // `page` is the level on show, which need not be the player's. The two arrow buttons are
    // switched off at the ends, and that keeps it between 0 and the top level, as nothing here
    // limits it.
    void RefreshInfoByLevel(int page) {
        nShowLevel = page;
        btn_previousLevel->set_interactable(page > 0);
        btn_nextLevel->set_interactable(page < Tuning::top_account_level);
        // Page 0 shows the perks of level 1; the two packages do the same through their own of().
        show_perks(std::max(page, 1));
        show_package(LevelPackage::of(page));
        show_daily_package(DailyPackage::of(page));
        const int level = state().m_nMyAccountLevel;
        // A level's package can be taken at that level or any time later, the daily one only on
        // the page of the player's present level. At level 5, page 3 can still offer its level
        // package but not the daily one.
        set_up_claim(*btn_getLevelReward, page, level_package_taken(page) != 0, level >= page);
        set_up_claim(*btn_getDailyReward, page, allowances_.daily_package_taken != 0, level == page);
    }

    void show_perks(int level) const {
        text_nextLevelInfo->set_text(engine::format_text(text_of("100342"), level));
        ShotBonus::of_level(level).show(text_nextLevelNums);
        for (int perk = 0; perk < perk_first_levels.size(); ++perk) {
            const int first = perk_first_levels[perk];
            // The whole entry around the mark is hidden, not just the mark.
            spr_newAdd[perk]->parent()->set_active(level >= first);
            const bool is_new = first == new_at_every_level || level == first;
            spr_newAdd[perk]->at<ui::Text>("text_getNew").set_text_id(is_new ? "100343" : "100353");
        }
    }

    void show_package(const LevelPackage& package) const {
        text_levelReward[GoldSlot]->set_number(package.gold);
        text_levelReward[DiamondSlot]->set_number(package.diamonds);
        text_levelReward[TicketSlot]->set_number(package.tickets);
        // Set even without an item; the next line then hides the item's slot.
        text_levelReward[ItemSlot]->set_number(1);
        spr_levelItem.object().parent()->set_active(package.item.has_value());
        if (package.item)
            spr_levelItem->set_sprite(package.item->icon());
    }

    void show_daily_package(const DailyPackage& package) const {
        text_dailyReward[0]->set_number(package.gold);
        text_dailyReward[1]->set_number(package.energy);
        text_dailyReward[2]->set_number(package.bill);
        text_dailyReward[3]->set_number(package.tickets);
    }

    // Relies on set_up_claim(): the button reacts only on the page of the player's own level and
    // before the package is taken, so nShowLevel is that level here.
    void GetDailyPackageOnClick() {
        const DailyPackage package = DailyPackage::of(nShowLevel);
        // Must be set before announce(), which redraws the button from this mark.
        allowances_.daily_package_taken = 1;
        package.grant();
        announce().setRewardInfo(package.gold, static_cast<int>(AwardType::power), package.energy, package.tickets,
                                 std::to_string(package.bill), static_cast<int>(AwardType::bill));
    }

    void GetLevelPackageOnClick() {
        const LevelPackage package = LevelPackage::of(nShowLevel);
        level_package_taken(nShowLevel) = 1;
        package.grant();
        announce().setRewardInfo(package.gold, static_cast<int>(AwardType::diamond), package.diamonds, package.tickets,
                                 package.item ? package.item->id() : "",
                                 package.item ? static_cast<int>(package.item->kind) : 0);
    }

    /// Brings the page and the red dots up to date, and opens the pop-up for what was taken.
    GetReward& announce() {
        // Needs the taken mark to be stored already, or the button would stay open for a second
        // claim.
        RefreshInfoByLevel(nShowLevel);
        HallUIManager::Instance()->CheckLevelNewPointShow();
        // There may be no profile page, while the lobby is taken to exist.
        if (PlayerInfo* profile = PlayerInfo::Instance())
            profile->CheckLevelNewPointShow();
        return GetReward::open(HallUIManager::Instance()->object());
    }

    // Starts the game first, then closes this page and the profile if there is one. After
    // OnGoHomeClick() has destroyed the page's object, no member is used any more.
    void GetExpOnClick() {
        HallUIManager::Instance()->OnVsAIClick();
        OnGoHomeClick();
        if (PlayerInfo* profile = PlayerInfo::Instance())
            profile->OnGoHomeClick();
    }

    void OnGoHomeClick() { object().destroy(); }

    const DailyAllowances allowances_{};
    // The page on show, from 0 to the top level. The claims take their level from it.
    int nShowLevel = 0;

    Field<ui::Button> btnGoHome{this, "btnGoHome"};
    Field<ui::Image> spr_level0{this, "spr_level0"};
    Field<ui::Image> spr_level1{this, "spr_level1"};
    Field<ui::Image> slider_myExp{this, "slider_myExp"};
    Field<ui::Text> text_exp{this, "text_exp"};
    Field<ui::Image> spr_levelItem{this, "spr_levelItem"};
    FieldList<ui::Text> text_levelReward{this, "text_levelReward"};
    // In the order gold, energy, bill, tickets.
    FieldList<ui::Text> text_dailyReward{this, "text_dailyReward"};
    Field<ui::Button> btn_getDailyReward{this, "btn_getDailyReward"};
    Field<ui::Button> btn_getLevelReward{this, "btn_getLevelReward"};
    Field<ui::Button> btn_getExp{this, "btn_getExp"};
    Field<ui::Text> text_nextLevelInfo{this, "text_nextLevelInfo"};
    // One for each entry of perk_first_levels, in the same order.
    FieldList<SceneObject> spr_newAdd{this, "spr_newAdd"};
    FieldList<ui::Text> text_nextLevelNums{this, "text_nextLevelNums"};
    Field<ui::Button> btn_nextLevel{this, "btn_nextLevel"};
    Field<ui::Button> btn_previousLevel{this, "btn_previousLevel"};
};
REGISTER_BEHAVIOUR(LevelReward);

} // namespace

} // namespace game
