/*
 * Declares the profile panel, of which one instance at a time can be reached, so that other
 * screens can have it redraw the head or the level gift mark. The rest is private and runs from
 * its own buttons and hooks.
 */
#pragma once

#include "engine/animation/animator.hpp"
#include "game/prelude.hpp"

namespace game {

/// The player's profile: head, level, record, rank, bonuses, cue and companion.
class PlayerInfo : public Behaviour {
public:
    /// None while it is closed.
    static Ref<PlayerInfo> Instance() { return instance; }

    // Takes the head from the game state, so the new index must be stored there before the call.
    void updateMyHead();
    void CheckLevelNewPointShow();
    // Destroys the panel instead of hiding it, so the next one is filled from the current state.
    void OnGoHomeClick() { object().destroy(); }

private:
    void on_create() override;
    void updatePlayerLevel();
    void updateCueInfo();
    void UpdateRedPoint();
    void show_record();
    void show_rank();
    void OnHeadClick() { obj_panelHeadSelect.set_active(true); }
    void OnMoreInfoClick() { panel_moreInfo.set_active(true); }
    void OnBallRoomClick();

    // Set in on_create. No code of this class clears it.
    static inline Ref<PlayerInfo> instance;

    Field<ui::Button> btnGoHome{this, "btnGoHome"};
    // Needs a button above it in the scene, which on_create connects.
    Field<ui::Image> spr_head{this, "spr_head"};
    Field<ui::Image> slider_exp{this, "slider_exp"};
    Field<ui::Text> text_nickName{this, "text_nickName"};
    Field<ui::Text> text_level{this, "text_level"};
    Field<ui::Button> btn_showLevelReward{this, "btn_showLevelReward"};
    Field<SceneObject> obj_panelHeadSelect{this, "obj_panelHeadSelect"};
    Field<ui::Image> spr_myRank{this, "spr_myRank"};
    Field<ui::Text> text_myRank{this, "text_myRank"};
    Field<SceneObject> spr_maxRank{this, "spr_maxRank"};
    FieldList<ui::Text> list_textPropertyPlus{this, "list_textPropertyPlus"};
    Field<ui::Button> btn_moreInfo{this, "btn_moreInfo"};
    Field<SceneObject> panel_moreInfo{this, "panel_moreInfo"};
    // Four texts, in the order in which show_record writes them.
    FieldList<ui::Text> list_textGameInfo{this, "list_textGameInfo"};
    Field<ui::Image> spr_cueRank{this, "spr_cueRank"};
    Field<ui::Text> text_cueName{this, "text_cueName"};
    Field<ui::Image> sprite_cue{this, "sprite_cue"};
    FieldList<ui::Text> list_textCueProperty{this, "list_textCueProperty"};
    Field<ui::Button> btn_ballRoom{this, "btn_ballRoom"};
    Field<engine::Character> obj_role{this, "obj_role"};
};

} // namespace game
