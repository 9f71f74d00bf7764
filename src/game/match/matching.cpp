// The screens that present the computer as an opponent found online.
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/rank_ladder.hpp"

namespace game {

namespace {

/// Searches for a while, invents an opponent and charges the fee.
class NowMatching : public Behaviour {
    static constexpr float tick_seconds = 0.15f;
    static constexpr float found_pause = 1.5f;
    // The furthest an invented rival may stand from the player, up or down.
    static constexpr int rank_spread = 4; // levels
    static constexpr Vec2 long_screen_close_shift{100, -100};

    void on_create() override {
        btn_close->on_click(this, &NowMatching::OnClickClose);
        // The handle is kept so that closing the screen can stop the search before it charges
        // anything.
        toShowVsAnimation = start(StartMatching());
        if (state().g_bIsLongScreen)
            btn_close.object().set_anchored_position(btn_close.object().anchored_position() + long_screen_close_shift);
    }

    void on_start() override {
        set_text_ids(TextAry, {"100278"});
        set_letterings(ImageAry, {"spr_matching"});
        show_lettering(*spr_nowMatching, "pipeiz");
    }

    void on_frame() override {
        // Plays the sound once more than 0.15 seconds have built up. The remainder is dropped, so
        // a slow frame causes one sound and not a burst, and the ticking goes on until the screen
        // is destroyed.
        if ((fTimePass += world().delta()) <= tick_seconds)
            return;
        fTimePass = 0;
        play_sound(Sound::AudioMatching);
    }

    /// A second and a half, and a second more for each step of these thousandths that the draw reaches.
    static float draw_search_time() {
        // A draw of 920 reaches 550, 800 and 900, so the search lasts 1.5 + 3 = 4.5 seconds. Below
        // 550 it lasts 1.5, which is a little over half of the draws, and from 990 up it lasts
        // 6.5.
        const int draw = dice().integer(0, 1000);
        return 1.5f + static_cast<float>(std::ranges::count_if(std::array{550, 800, 900, 960, 990},
                                                               [&](int step) { return draw >= step; }));
    }

    static void invent_opponent() {
        GameManager& game = state();
        game.rivalHeadIndex = dice().integer(0, Tuning::head_count);
        do
            game.strRivalNick = draw_nickname();
        while (game.strRivalNick == game.myNickName.get());
        // Outside ranked play the rival's level and g_nAILevel keep the values they already had.
        if (game.nGameMode != GameModeRank)
            return;
        // The upper bound is raised by one because the draw excludes it, which gives -4 to 4. The
        // clamp keeps the result on the ladder: level 2 with a draw of -4 would be -2 and becomes
        // 0.
        game.m_nRivalRankLevel =
            std::clamp(game.m_nMyRankLevel + dice().integer(-rank_spread, rank_spread + 1), 0, Tuning::top_rank_level);
        // The strength follows the rival's tier and not the player's, so the same player may meet
        // a weaker or a stronger computer from one match to the next.
        game.g_nAILevel = RankLadder::tier_of(game.m_nRivalRankLevel) + 1;
    }

    Routine StartMatching() {
        // Nothing has been charged during this wait, so the player can still close the screen free
        // of cost.
        co_await seconds(draw_search_time());
        // The gold may have been spent since the entry asked for it; a prize is never paid on a fee that was not.
        if (!Price{ItemPriceType::Gold, std::to_string(state().m_nEnterCostGold)}.pay())
            co_return OnClickClose();
        invent_opponent();
        // The fee is paid by now, so the way out is removed; closing here would stop the routine
        // and lose the match that was paid for.
        btn_close.set_active(false);
        co_await seconds(found_pause);
        play_sound(Sound::AudioMatchSuccess);
        ShowVsAnimation();
    }

    void ShowVsAnimation() {
        // Attached to the lobby and not to this screen, so that it survives the destruction on the
        // next line.
        HallUIManager::LoadPrefebs("GameAnimations/daochu/vsPlayer", HallUIManager::Instance()->object());
        object().destroy();
    }

    void OnClickClose() {
        // Stopped first, so that a search still waiting cannot wake up later and charge the fee
        // for a closed screen.
        toShowVsAnimation.stop();
        object().destroy();
    }

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Image> spr_nowMatching{this, "spr_nowMatching"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};
    RoutineHandle toShowVsAnimation;
    float fTimePass = 0;
};
REGISTER_BEHAVIOUR(NowMatching);

/// Shows the two players, and then loads the table.
class VsPlayerAnimation : public Behaviour {
    static constexpr float shown_seconds = 1.7f;

    // Only reads the shared state, so the opponent must have been invented and stored before this
    // screen is created.
    void on_create() override {
        const GameManager& game = state();
        spr_myHead->set_sprite(head_sprite(game.myHeadIndex));
        spr_rivalHead->set_sprite(head_sprite(game.rivalHeadIndex));
        text_myNick->set_text(text_of("100001") + game.myNickName.get());
        text_myLevel->set_text(RankLadder::level_text(game.m_nMyRankLevel));
        text_rivalNick->set_text(text_of("100280") + game.strRivalNick);
        text_rivalLevel->set_text(RankLadder::level_text(game.m_nRivalRankLevel));
        // The scene change hangs on this timer alone; the screen has no button to skip or cancel
        // it.
        call_later("GoGameStart", shown_seconds, &HallUIManager::ToPlayScene);
    }

    void on_start() override { set_letterings(imageAry, {"spr_matchSuccess", "spr_matchSuccess"}); }

    Field<ui::Image> spr_myHead{this, "spr_myHead"};
    Field<ui::Image> spr_rivalHead{this, "spr_rivalHead"};
    Field<ui::Text> text_myNick{this, "text_myNick"};
    Field<ui::Text> text_myLevel{this, "text_myLevel"};
    Field<ui::Text> text_rivalNick{this, "text_rivalNick"};
    Field<ui::Text> text_rivalLevel{this, "text_rivalLevel"};
    FieldList<ui::Image> imageAry{this, "imageAry"};
};
REGISTER_BEHAVIOUR(VsPlayerAnimation);

} // namespace

} // namespace game
