// Behaviours that word fixed parts of the screen.
#include "game/state/language_manager.hpp"

namespace game {

namespace {

/// The title of the banner that starts a match.
class GameStartlanguage : public Behaviour {
    // Entry 0 is dereferenced unchecked, so the template must supply it.
    void on_start() override { show_lettering(*ImageAry[0], "zi"); }

    FieldList<ui::Image> ImageAry{this, "ImageAry"};
};
REGISTER_BEHAVIOUR(GameStartlanguage);

/// The captions of the lobby's side and bottom menus.
class MenuUILanguageNode : public Behaviour {
    using Captions = std::initializer_list<std::pair<const char*, const char*>>;
    static constexpr float english_shift = 20;

    // Hands over ids, not finished texts, so that `announce_language` can reword the captions
    // later. Each child is looked up by name under `menu`, so renaming one in the template means
    // renaming it here.
    static void caption(const SceneObject& menu, Captions captions) {
        for (const auto& [child, id] : captions)
            menu.at<ui::Text>(child).set_text_id(id);
    }

    void on_start() override {
        caption(*LeftNode, {{"luckyTurnTitle", "100317"},
                            {"luckyTargetTitle", "100318"},
                            {"dailySignTitle", "100319"},
                            {"videoCueTitle", "100523"}});
        caption(*DownNode, {{"btn_cueBagText", "100320"},
                            {"btn_decorateBagText", "100321"},
                            {"btn_activiteText", "100322"},
                            {"btn_exchangeText", "100325"},
                            {"btn_settingText", "100150"}});
        // The shift adds to the position that the template gives, say from 100 to 120, so it must
        // run once per object; a second run would move the button another 20.
        if (LanguageManager::english_layout()) {
            SceneObject& settings = DownNode->at("btn_setting");
            settings.set_local_x(settings.local_position().x + english_shift);
        }
        // The same string plays two parts: the child's name in the menu, and the picture's name in
        // the language's folder.
        show_lettering(DownNode->at<ui::Image>("btn_RoomLanUI"), "btn_RoomLanUI");
    }

    Field<SceneObject> DownNode{this, "DownNode"};
    Field<SceneObject> LeftNode{this, "LeftNode"};
};
REGISTER_BEHAVIOUR(MenuUILanguageNode);

} // namespace

} // namespace game
