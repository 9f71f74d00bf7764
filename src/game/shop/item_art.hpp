#pragma once

#include "game/prelude.hpp"
#include "game/state/items.hpp"

/// The pictures and figures of an item, wherever it is on show.
namespace game {

const Catalogs::CueAttribute& cue_row(int row);
/// From 1 to 5.
int series_of(const Catalogs::CueAttribute& cue);

std::string grade_badge(const Item& item);
std::string price_icon(const Price& price);

/// The whole cue, with its effects in place of those that were there.
void show_cue(ui::Image& picture, int row);
/// The moving preview of a shot or pocket effect, in place of the one that was there.
void show_preview(SceneObject& holder, const Item& effect);

/// A cue's aim, power, spin and time: a caption, a number and a bar for each.
class spr_cueInfoBg : public Behaviour {
public:
    void show(int row);

private:
    void on_start() override;

    FieldList<ui::Text> TextAry{this, "TextAry"};
    FieldList<ui::Text> figures{this, "figures"};
    FieldList<ui::Image> bars{this, "bars"};
};

/// The lit ground behind an item, in the colours of its grade.
class ItemStage : public Behaviour {
public:
    void SetParticleColor(const std::string& strRank);

private:
    Field<ui::Image> ground{this, "ground"};
    Field<engine::Graphic> particleBg{this, "particleBg"};
    Field<engine::Graphic> particleLight{this, "particleLight"};
};

/// A pop-up that plays the preview of one effect.
class ShopSpecialSample : public Behaviour {
public:
    /// `nType` 0 is a shot effect, any other a pocket effect.
    void ShowSpecial(int nType, int nIndex);
    void ClickForClose() { object().set_active(false); }

private:
    void on_create() override { btn_close->on_click(this, &ShopSpecialSample::ClickForClose); }

    Field<SceneObject> obj_special{this, "obj_special"};
    Field<ui::Button> btn_close{this, "btn_close"};
};

} // namespace game
