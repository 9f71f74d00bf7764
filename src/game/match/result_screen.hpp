#pragma once

#include "game/prelude.hpp"

namespace game {

/// What the screens at the end of a match share: the way home, the way on, and one rewarded video.
class ResultScreen : public Behaviour {
protected:
    /// Screens differ in the name of their video button.
    ResultScreen(std::string_view video_field, int jingle) : btn_video(this, video_field), jingle_(jingle) {}

    void on_create() override;
    /// Takes the video button away, and gives its place to the next button.
    void withdraw_video();

    Field<ui::Button> btn_nextStage{this, "btn_nextStage"};
    FieldList<ui::Text> TextAry{this, "TextAry"};

private:
    virtual void OnNextStage() = 0;
    virtual void GetVideoReward() = 0;
    static void OnGoHome();
    void ShowVideo();

    Field<ui::Button> btn_goHome{this, "btn_goHome"};
    Field<ui::Button> btn_video;
    int jingle_;
};

/// A win's gold, experience, tickets and energy, each shown only when there is some.
class RewardRows {
public:
    explicit RewardRows(Behaviour* screen) : obj_reward(screen, "obj_reward"), txt_reward(screen, "txt_reward") {}

    void show(const std::array<int, 4>& amounts) const;

private:
    FieldList<SceneObject> obj_reward;
    FieldList<ui::Text> txt_reward;
};

/// Opens a screen of "GameAnimations/daochu" over the table.
SceneObject& open_over_table(const std::string& name);

} // namespace game
