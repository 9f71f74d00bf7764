/*
 * Runs a help panel with one button and one page per tab. Opening it and clicking a tab both go
 * through OnClickMode, which sets every tab anew and so needs no record of the previous choice.
 */
#include "game/prelude.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

namespace {

/// The controls, the rules, the fouls and the modes, on a page each.
class PanelHelp : public Behaviour {
    void on_create() override {
        btn_close->on_click(this, &PanelHelp::OnClickClose);
        // The index is captured by value, so each handler keeps its own tab.
        for (int tab = 0; tab < btn_mode.size(); ++tab)
            btn_mode[tab]->on_click(this, [this, tab] { OnClickMode(tab); });
        set_text_ids(TextAry,
                     {"100131", "100132", "100133", "100134", "100135", "100136", "100137", "100138", "100139"});
        OnClickMode(0);
        fit_to_long_screen(object());
    }

    void OnClickMode(int nIndex) {
        for (int tab = 0; tab < btn_mode.size(); ++tab) {
            const bool chosen = tab == nIndex;
            btn_mode[tab]->set_interactable(!chosen);
            // The parsed colour is dereferenced unchecked, so both literals have to be ones that
            // parse.
            btn_mode[tab]->object().at<ui::Text>("text_mode").colour = *Colour::parse(chosen ? "#68769A" : "#7A4906");
            // Pages are matched to buttons by index: obj_mode needs an entry for each button.
            obj_mode[tab]->set_active(chosen);
        }
    }

    void OnClickClose() { object().destroy(); }

    Field<ui::Button> btn_close{this, "btn_close"};
    FieldList<ui::Button> btn_mode{this, "btn_mode"};
    FieldList<SceneObject> obj_mode{this, "obj_mode"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
};
REGISTER_BEHAVIOUR(PanelHelp);

} // namespace

} // namespace game
