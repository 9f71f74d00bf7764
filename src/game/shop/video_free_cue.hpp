#pragma once

#include "framework/panel_base.hpp"
#include "framework/stored.hpp"
#include "game/prelude.hpp"

namespace game {

/// "UI/VideoFreeCue": lends one of up to three cues, of the grade above the player's best, for a video.
class VideoFreeCue : public Billiard::PanelBase {
    void OnPanelCreated() override;

    void GetNowCanShowCue();
    bool stored_offers_hold() const;
    void draw_offers();
    /// Reads the cue at an offer position (-1 for none), or with `bChangeSave` stores it.
    static int ShowCueState(int nPosition, int nCueIndex = -1, bool bChangeSave = false);
    /// The cue on a card, counted from the left; the offers stand symmetrically.
    std::optional<int> offer_on(int card) const;
    static void ChangeShowCueInfo(SceneObject& objBase, int row);
    void show_free_lends();

    void OnCueVideoCallBack(int nIndex);
    void GetVideoRewardCue();
    void CloseCallBack();
    void NolongerShowCallBack();

    Field<ui::Button> btn_close{this, "btn_close"};
    FieldList<SceneObject> obj_showCue{this, "obj_showCue"};
    FieldList<ui::Button> btn_videoForCue{this, "btn_videoForCue"};
    FieldList<SceneObject> spr_video{this, "spr_video"};
    FieldList<ui::Text> text_passCount{this, "text_passCount"};
    Field<ui::Button> btn_nolongerShow{this, "btn_nolongerShow"};
    Field<SceneObject> spr_select{this, "spr_select"};
    Field<SceneObject> no_offer{this, "no_offer"};

    static constexpr int free_lends = 3;
    StoredInt GetEndCueIndex{"qv_dorvu_video_cue_end_index", -1}; ///< the rotation of the last draw
    StoredInt NoVideoCanUseCount{"qv_dorvu_free_cue_free_count", free_lends};
    std::vector<int> list_showCueIndex;
    std::optional<double> lastClickTime;
    int nPlusCueIndex = 0;
};

} // namespace game
