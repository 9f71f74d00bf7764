// The panels from which a ranked match is entered.
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

namespace {

// What both ranked panels share: the fee, the close button and the admission check before a match.
// A derived panel decides only how it closes and how the search for an opponent begins.
class RankPanel : public Behaviour {
protected:
    // Used both for the price on the panel and for the admission check, so the two cannot drift
    // apart.
    static constexpr int m_nPlayCost = 5000; // gold
    static constexpr float long_screen_close_shift = 100;

    // Handlers are bound to the virtual OnClose and to OnMatchPlayer, so a derived panel gets its
    // own behaviour without binding these buttons again. A panel that overrides on_create has to
    // call this one.
    void on_create() override {
        btn_close->on_click(this, &RankPanel::OnClose);
        btn_matchPlayer->on_click(this, &RankPanel::OnMatchPlayer);
        text_cost->set_number(m_nPlayCost);
        fit_to_long_screen(btn_matchPlayer.object());
        if (state().g_bIsLongScreen)
            btn_close.object().set_local_x(btn_close.object().local_position().x + long_screen_close_shift);
    }

    static HallUIManager& lobby() { return *HallUIManager::Instance(); }

    Field<ui::Button> btn_matchPlayer{this, "btn_matchPlayer"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};

private:
    virtual void OnClose() = 0;
    // Called only once admission has been granted, so an implementation need not check the gold
    // again.
    virtual void ShowMatching() = 0;

    void OnMatchPlayer() {
        // When admission is refused nothing more happens here; the callback handed over is the way
        // back in.
        if (lobby().admit(GameModeRank, state().m_nMyRankLevel, m_nPlayCost, true,
                          guarded(this, &RankPanel::VideoSuccessBack)))
            ShowMatching();
    }
    // Repeats the whole attempt instead of entering directly, so the level and gold are checked
    // again with whatever the player has by then. The argument is not needed for that.
    void VideoSuccessBack(int /*nNeedSth*/) { OnMatchPlayer(); }

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Text> text_cost{this, "text_cost"};
};

/// The one in the lobby, which slides in and out.
class RankWaitNew : public RankPanel {
    void on_start() override {
        set_text_ids(TextAry, {"100091", "100277"});
        set_letterings(ImageAry, {"spr_rankMax"});
    }
    // The panel does not destroy itself; the lobby closes it, as it also runs the slide.
    void OnClose() override { lobby().CloseRankWait(); }
    void ShowMatching() override { lobby().enter_game(); }
};
REGISTER_BEHAVIOUR(RankWaitNew);

/// The older one: a whole screen with shortcuts of its own, which never offers a lent cue.
class RankWait : public RankPanel {
    static constexpr float long_screen_rise = 80;

    void on_create() override {
        // Has to come first: it places the match button for long screens, and the rise further
        // down is added to that position.
        RankPanel::on_create();
        btn_buyGold->on_click(this, [] { lobby().OnGoldClick(); });
        btn_setting->on_click(this, [] { lobby().GetUI("panel_setting"); });
        btn_shop->on_click(this, [] { lobby().OnShopClick(); });
        btn_bagCue->on_click(this, [] { lobby().ShowBagInfo(0); });
        btn_bagDecorate->on_click(this, [] { lobby().ShowBagInfo(1); });
        btn_Guide->on_click(this, [] { lobby().GetUI("panel_help"); });
        // Read once on creation, so this label does not follow later changes of the gold by
        // itself.
        btn_buyGold.object().at<ui::Text>("text_count").set_text(state().myGold(0, true));
        // The list holds addresses, so the loop works on the panel's own fields and makes no
        // copies of them.
        for (const auto* shortcut : {&btn_shop, &btn_bagCue, &btn_bagDecorate, &btn_Guide})
            fit_to_long_screen(shortcut->object());
        // Applied on top of the base class's adjustment and only to the match button, which ends
        // up 80 units higher than the shared layout puts it.
        if (state().g_bIsLongScreen)
            btn_matchPlayer.object().set_local_y(btn_matchPlayer.object().local_position().y + long_screen_rise);
    }
    void on_start() override {
        set_text_ids(TextAry, {"100276", "100277", "100087", "100088", "100150", "100322"});
        set_letterings(ImageAry, {"spr_rankMax", "btn_shopText"});
    }
    // This panel is a screen of its own, so closing simply destroys it, where the sliding one
    // leaves that to the lobby.
    void OnClose() override { object().destroy(); }
    // Goes straight to the search, whereas RankWaitNew passes through enter_game.
    void ShowMatching() override { lobby().ShowMatching(); }

    Field<ui::Button> btn_buyGold{this, "btn_buyGold"};
    Field<ui::Button> btn_setting{this, "btn_setting"};
    Field<ui::Button> btn_shop{this, "btn_shop"};
    Field<ui::Button> btn_bagCue{this, "btn_bagCue"};
    Field<ui::Button> btn_Guide{this, "btn_Guide"};
    Field<ui::Button> btn_bagDecorate{this, "btn_bagDecorate"};
};
REGISTER_BEHAVIOUR(RankWait);

} // namespace

} // namespace game
