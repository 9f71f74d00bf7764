#pragma once

#include "game/match/result_screen.hpp"
#include "game/state/rank_ladder.hpp"

namespace game {

/// The result of a ranked match, in one of two views: the stars at one level, or the change of level.
class RankResult : public ResultScreen {
public:
    /// Shows a step that is already taken, in the view that suits it.
    virtual void show(const RankLadder::Step& step);
    virtual void SetShowRankSwitch(int nBeforeRank, int nBeforeStarCount, int nNowRank, int nNowStarCount,
                                   int nBeforeStarMax, int nNowStarMax);
    virtual void SetShowStarInfo(int nNowRank, int nBeforeStarCount, int nNowStarCount, int nNowStarMax) = 0;

protected:
    RankResult(std::string_view level_view_field, int jingle);

    void open_star_view(int level, int board_size, int lit_stars);
    /// In place of the board, in the last tier. The marker becomes the star before the count.
    void count_stars(int stars, SceneObject& marker);
    /// Shows the marker on a board's star, counted from 1.
    void put_on_star(SceneObject& marker, int star, int board_size) const;
    bool fits_board(int stars) const { return stars <= rect_starPos.size(); }

private:
    void OnNextStage() override;
    void switch_to(SceneObject& view);

    Field<SceneObject> level_view_;
    Field<ui::Image> spr_rankStarBefore{this, "spr_rankStarBefore"};
    Field<ui::Image> spr_rankStarNow{this, "spr_rankStarNow"};
    Field<ui::Image> spr_rankBefore{this, "spr_rankBefore"};
    Field<ui::Image> spr_rankNow{this, "spr_rankNow"};
    Field<ui::Text> text_rankBefore{this, "text_rankBefore"};
    Field<ui::Text> text_rankNow{this, "text_rankNow"};
    Field<SceneObject> spr_textRankBefore{this, "spr_textRankBefore"};
    Field<SceneObject> spr_textRankNow{this, "spr_textRankNow"};

    Field<SceneObject> obj_rankShowStarPlus{this, "obj_rankShowStarPlus"};
    Field<ui::Image> spr_starBgOnlyStar{this, "spr_starBgOnlyStar"};
    Field<ui::Image> spr_nowRankOnlyStar{this, "spr_nowRankOnlyStar"};
    Field<ui::Text> text_nowRankOnlyStar{this, "text_nowRankOnlyStar"};
    Field<SceneObject> spr_nowRankNameOnlyStar{this, "spr_nowRankNameOnlyStar"};
    FieldList<SceneObject> rect_starPos{this, "rect_starPos"}; ///< the stars of the largest board
    Field<ui::Text> text_starCount{this, "text_starCount"};
};

/// A ranked win. Its video is one more step up the ladder.
class RankModeWin : public RankResult {
public:
    RankModeWin();

    void setRewardInfo(int nRewardGold, int nRewardExp, int nRewardTicket, int nRewardEnergy);
    /// With the tier screen above it, when a tier's reward is due.
    void show(const RankLadder::Step& step) override;
    void SetShowRankSwitch(int nBeforeRank, int nBeforeStarCount, int nNowRank, int nNowStarCount, int nBeforeStarMax,
                           int nNowStarMax) override;
    void SetShowStarInfo(int nNowRank, int nBeforeStarCount, int nNowStarCount, int nNowStarMax) override;

private:
    void on_start() override;
    void GetVideoReward() override;
    void PlayStarPlusSound();

    RewardRows rewards_{this};
    Field<SceneObject> obj_showStarPlus{this, "obj_showStarPlus"};
};

/// A ranked defeat. Its video gives one star back.
class RankModeLose : public RankResult {
public:
    RankModeLose();

    void SetShowStarInfo(int nNowRank, int nBeforeStarCount, int nNowStarCount, int nNowStarMax) override;

private:
    void on_start() override;
    void GetVideoReward() override;
    void PlayStarDownSound();

    Field<SceneObject> obj_plusStar{this, "obj_plusStar"};
    FieldList<SceneObject> obj_showStarChange{this, "obj_showStarChange"}; ///< one for each star that is lost
    Field<SceneObject> spr_starConst{this, "spr_starConst"};
};

} // namespace game
