/*
 * Draws the player's rank badge once, on creation, from the level and star count in the shared
 * state; a later change of either does not reach a badge already on screen.
 */
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/rank_ladder.hpp"

namespace game {

namespace {

/// The player's tier, stars and level. More stars than it has room for become a count.
class myRankShow : public Behaviour {
    void on_create() override {
        const int level = state().m_nMyRankLevel, stars = state().m_nMyRankExp;
        spr_rank->set_sprite(fmt::format("Hall/RankInfo/spr_rank{}", RankLadder::tier_of(level)));

        const bool counted = stars > spr_star.size();
        // A count needs only one star beside it. Otherwise there is a place for each star the
        // level allows, or for each one held if that is more: with a limit of 5 and 3 stars, three
        // are full and two empty.
        const int places = counted ? 1 : std::max(RankLadder::star_limit(level), stars);
        for (int i = 0; i < spr_star.size(); ++i) {
            spr_star[i]->object().set_active(i < places);
            spr_star[i]->set_sprite(i < stars ? "Kit/icon_star" : "Kit/icon_star_empty");
        }
        text_starCount.set_active(counted);
        text_starCount->set_text(fmt::format("x{}", stars));

        show_level_name(level, *text_rank, spr_maxRank.object());
        show_lettering(*spr_maxRank, "spr_rankMax");
        // The badge is used in several places, and inside the player info panel it is left out of
        // the long-screen adjustment.
        if (object().path().find("panel_playerInfo") == std::string::npos)
            fit_to_long_screen(object());
    }

    Field<ui::Image> spr_rank{this, "spr_rank"};
    FieldList<ui::Image> spr_star{this, "spr_star"};
    Field<ui::Text> text_rank{this, "text_rank"};
    Field<ui::Text> text_starCount{this, "text_starCount"};
    Field<ui::Image> spr_maxRank{this, "spr_maxRank"};
};
REGISTER_BEHAVIOUR(myRankShow);

} // namespace

} // namespace game
