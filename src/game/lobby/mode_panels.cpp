// The panels that list the modes and the rooms. They only word themselves; the lobby works their buttons.
#include "game/state/language_manager.hpp"

namespace game {

namespace {

// The names are matched to ImageAry by position, so reordering the images in the scene means
// reordering this list.
class panel_playMode : public Behaviour {
    void on_start() override {
        set_letterings(ImageAry, {"btn_matePlayText", "btn_localDouble", "btn_freePractice", "3", "2", "001"});
    }

    FieldList<ui::Image> ImageAry{this, "ImageAry"};
};

// Shared by the two room lists, which differ in their letterings and the caption of the back
// button. Each calls caption_rooms from its own on_start.
class RoomListPanel : public Behaviour {
protected:
    // Writes the back caption into the first entry of TextAry, then walks the rooms in child
    // order, so a room's place under ContentObj decides its fee and prize. The first gets texts
    // 100259 and 100260, the sixth 100269 and 100270; the seventh's fee is 100270 again, the
    // sixth's prize.
    void caption_rooms(const char* back_id) const {
        // A room's fee and prize; each of the two dearest costs what the room before it pays.
        static constexpr std::array<std::pair<int, int>, 8> amounts{{{100259, 100260},
                                                                     {100261, 100262},
                                                                     {100263, 100264},
                                                                     {100265, 100266},
                                                                     {100267, 100268},
                                                                     {100269, 100270},
                                                                     {100270, 100271},
                                                                     {100271, 100272}}};
        TextAry[0]->set_text_id(back_id);
        for (std::size_t i = 0; const SceneObject* room : ContentObj->children()) {
            // The table holds eight rows and at() throws past the end, so a ninth child would need
            // a row of its own. Fewer children just leave the last rows unread.
            const auto [fee, prize] = amounts.at(i++);
            // These two captions are the same for all rooms; only the two amounts below vary.
            room->at<ui::Text>("text_rewardView").set_text_id("100257");
            room->at<ui::Text>("text_enterNeed").set_text_id("100258");
            room->at<ui::Text>("text_coastGold").set_text(text_of(fee));
            room->at<ui::Text>("text_rewardGold").set_text(text_of(prize));
        }
    }

    Field<SceneObject> ContentObj{this, "ContentObj"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};
};

// Has six letterings, while the amounts table has eight rows, so the table's order must suit both
// lists.
class panel_level : public RoomListPanel {
    void on_start() override {
        set_letterings(
            ImageAry, {"btn_level_01", "btn_level_02", "btn_level_03", "btn_level_04", "btn_level_05", "btn_level_06"});
        caption_rooms("100256");
    }
};

// Has eight letterings, one for each row of the amounts table.
class panel_matching : public RoomListPanel {
    void on_start() override {
        set_letterings(ImageAry, {"btn_level_0111", "btn_level_0222", "btn_level_0333", "btn_level_0444",
                                  "btn_level_0555", "btn_level_0666", "btn_level_0777", "btn_level_0888"});
        caption_rooms("100274");
    }
};

// RoomListPanel is left out here, as it is only a base for the two lists.
REGISTER_BEHAVIOUR(panel_level);
REGISTER_BEHAVIOUR(panel_matching);
REGISTER_BEHAVIOUR(panel_playMode);

} // namespace

} // namespace game
