/*
 * Presents a newly reached tier over the table. on_create takes the reward at once, then fills in
 * both tiers and the amounts from the level in the game's state. on_frame watches the closing hint
 * fade in, and a tap closes the screen only after that.
 */
#include "engine/core/text_format.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/rank_ladder.hpp"

namespace game {

namespace {

/// Grants and shows the reward of the tier that the player has just reached.
class RankLevelUp : public Behaviour {
    static constexpr int item_slot = 3;
    static constexpr int largest_board_from = 2; // tier

    void on_create() override {
        const int level = state().m_nMyRankLevel;
        const int tier = RankLadder::tier_of(level);
        RankLadder::take_tier_reward(tier);
        show_tiers(level, tier);
        show_reward(tier);
        btn_anywhere->on_click(this, &RankLevelUp::ClickForClose);
        fit_to_long_screen(object());
    }

    // Once the hint has been fully opaque the flag stays true, even if the hint fades again.
    void on_frame() override { bCanClose = bCanClose || spr_touchClose->colour.a >= 1; }

    static std::string tier_text(const char* pattern_id, int tier) {
        return engine::format_text(text_of(pattern_id), state().list_strMyRankName.at(static_cast<std::size_t>(tier)));
    }

    // The tier must be at least 1: the one below is looked up too, and at throws for an index of
    // -1.
    void show_tiers(int level, int tier) {
        spr_rankBefore->set_sprite(fmt::format("Hall/RankInfo/spr_rank{}", tier - 1));
        text_rankBefore->set_text(tier_text("rank.top_of_tier", tier - 1));
        spr_rankNow->set_sprite(fmt::format("Hall/RankInfo/spr_rank{}", tier));
        show_level_name(level, *text_rankNow, *spr_textRankNow);
        // Comes after show_level_name, which is given the same label, so that this wording is the
        // one that stays.
        text_rankNow->set_text(tier_text("rank.foot_of_tier", tier));
        // Tier 1 takes sprite 1; tier 2 and those above share sprite 2.
        spr_rankStarBefore->set_sprite(
            fmt::format("Hall/RankInfo/spr_rankStarLevel{}", std::min(tier, largest_board_from)));
    }

    void show_reward(int tier) {
        const std::array amounts{Tuning::list_rankLevelUpRewardGold[tier], Tuning::list_rankLevelUpRewardDiamond[tier],
                                 Tuning::list_rankLevelUpRewardTicket[tier]};
        for (int slot = 0; const int amount : amounts)
            text_reward[slot++]->set_text(fmt::format("x{}", amount));
        // The three amounts fill slots 0 to 2. The last slot is written only when the tier has an
        // item, and otherwise keeps what the scene gave it.
        if (const auto item = RankLadder::tier_item(tier)) {
            spr_reward[item_slot]->set_sprite(item->icon());
            text_reward[item_slot]->set_text(item->name());
        }
    }

    void ClickForClose() {
        // The sound answers early taps too, though they do not close the screen.
        play_sound(Sound::AudioGetGold);
        if (bCanClose)
            object().destroy();
    }

    Field<ui::Button> btn_anywhere{this, "btn_anywhere"};
    FieldList<ui::Image> spr_reward{this, "spr_reward"};
    FieldList<ui::Text> text_reward{this, "text_reward"};
    Field<ui::Image> spr_rankStarBefore{this, "spr_rankStarBefore"};
    Field<ui::Image> spr_rankBefore{this, "spr_rankBefore"};
    Field<ui::Image> spr_rankNow{this, "spr_rankNow"};
    Field<ui::Text> text_rankBefore{this, "text_rankBefore"};
    Field<ui::Text> text_rankNow{this, "text_rankNow"};
    Field<SceneObject> spr_textRankNow{this, "spr_textRankNow"};
    Field<ui::Image> spr_touchClose{this, "spr_touchClose"};
    bool bCanClose = false;
};
REGISTER_BEHAVIOUR(RankLevelUp);

} // namespace

} // namespace game
