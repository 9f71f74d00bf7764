#pragma once

#include "game/prelude.hpp"

namespace game {

/// Offers an entry fee for a video.
class DialogVideoPlay : public Behaviour {
public:
    /// After the video `nNeed` gold is granted, and `SuccessCall` is given `nLevel`.
    void SetPlayGameMode(std::function<void(int)> SuccessCall, int nLevel, int nNeed);

private:
    void on_create() override;
    void on_start() override;
    void ClosePage() { object().destroy(); }
    void ShowVideo();
    void GetVideoReward();

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Button> btn_cancle{this, "btn_cancle"};
    Field<ui::Button> btn_videoStart{this, "btn_videoStart"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    std::function<void(int)> androidVideoCallback;
    int m_nLevel = 0;
    int m_nNeedGold = 0;
};

} // namespace game
