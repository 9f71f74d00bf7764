#pragma once

#include "game/prelude.hpp"

namespace game {

/// The shared message dialog. Call one of its set-up operations right after opening it; an empty text keeps the usual
/// one.
class DialogPrompt : public Behaviour {
public:
    using Text = const std::string&;

    /// With `bNeedExit` it cannot be closed: its buttons quit, or wipe the account.
    void setPromptInfo(Text strShow, bool bOnlyOneBtn, int nPromptFontSize, bool bNeedExit);
    /// An `alignment` of 3 sets the text to the left.
    void setPromptInfo(Text strTitle, Text strShow, bool bOnlyOneBtn, int nPromptFontSize, int alignment);
    /// Asks before leaving the table.
    void SetSureExit(Text strTitle, Text strShowInfo, Text strSure, Text strCancle);
    void SetSureRestart(Text strTitle, Text strShowInfo, Text strSure, Text strCancle, Action act_Sure,
                        bool bShowVideo);
    void SetRewardPrompt(int getRewardCount, Text strTitle, Text strShowInfo);

private:
    void on_create() override;
    void word(Text title, Text info) const;
    void show_only(std::initializer_list<const ui::Button*> buttons) const;
    void block();
    void ChangeAccount();
    void OnSureAction();
    void OnReturnClick();
    static void OnExitGameClick();

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Text> text_title{this, "text_title"};
    Field<ui::Text> text_info{this, "text_info"};
    Field<ui::Button> btn_exitGame{this, "btn_exitGame"};
    Field<ui::Button> btn_returnGame{this, "btn_returnGame"};
    Field<SceneObject> spr_rewardBg{this, "spr_rewardBg"};
    Field<ui::Text> text_reward{this, "text_reward"};
    Field<ui::Button> btn_sure{this, "btn_sure"};
    Field<ui::Button> btn_restart{this, "btn_restart"};
    Field<ui::Button> btn_video{this, "btn_video"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    Action sureAction;
};

} // namespace game
