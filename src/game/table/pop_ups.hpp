#pragma once

#include "framework/lifetimes.hpp"
#include "game/prelude.hpp"

/// The short-lived pop-ups of the table. Each removes itself.
namespace game {

class TablePopUp : public DelayDeleteMyself {
protected:
    static constexpr float life_seconds = 2;
    void on_create() override { setDelayDeleteTime(life_seconds); }
};

/// The count of scoring turns in a row.
class ConnectingShow : public DelayDeleteMyself {
public:
    static constexpr int longest_short_run = 4;
    void SetShowType(int nNums);

private:
    void on_create() override { setDelayDeleteTime(2.5f); }

    Field<ui::Image> spr_numsInfo0{this, "spr_numsInfo0"}; ///< the tens
    Field<ui::Image> spr_numsInfo{this, "spr_numsInfo"};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};
};

enum HighRateType { PotOnTheBreak, TwoInOneShot, FinishingRun };

/// The banner of praise for a shot.
class HighRate : public TablePopUp {
public:
    static Ref<HighRate> Instance() { return instance; }
    void SetRateType(int nType);

private:
    static inline Ref<HighRate> instance;
    void on_create() override;

    Field<ui::Image> spr_mainImg{this, "spr_mainImg"};
};

/// A direct pot touched no cushion; a combination is a ball that the cue ball never touched.
enum HoleRateType { DirectPot, LongPot, CombinationPot };

/// The word at a pocket.
class HoleRate : public TablePopUp {
public:
    void SetRateType(int nType);

private:
    Field<ui::Image> spr_mainImg{this, "spr_mainImg"};
    Field<ui::Image> spr_effectImg{this, "spr_effectImg"};
};

enum class TurnBannerAction { Break, Turn, Groups };

/// The banner that says whose break or turn it is, or which group the left player has.
class PlayerTurnInfo : public TablePopUp {
public:
    /// Opens one, in place of any that still shows. Player 0 is the left one; type 1 is the stripes.
    static void show(int player, TurnBannerAction action, int type = 0);
    void SetShowType(int nPlayerIndex, int nActionIndex, int nType);

private:
    static inline Ref<SceneObject> newest_;

    Field<ui::Image> spr_playerInfo{this, "spr_playerInfo"};
    Field<ui::Image> spr_actionInfo{this, "spr_actionInfo"};
    Field<ui::Image> spr_totalInfo{this, "spr_totalInfo"};
};

} // namespace game
