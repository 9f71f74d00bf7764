/*
 * Asks for a star rating and sends the player to the store for a high one or from the rate button.
 * It cannot see what happens there, so it judges by time: go_to_store sets a flag, on_pause notes
 * when the app pauses, and on resuming the length of the absence decides between thanks and a rest
 * for the day.
 */
#include "engine/core/clock.hpp"
#include "framework/game_model.hpp"
#include "framework/panel_base.hpp"
#include "framework/pool_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/define_data.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "platform/call_android.hpp"

namespace game {

namespace {

constexpr double close_button_delay = 1.5;  // seconds
constexpr double shortest_rating_visit = 5; // seconds
// Four or five stars lead to the store; one to three are only thanked.
constexpr int most_stars = 5, fewest_stars_for_the_store = 4;

/// Asks for a rating after a win. A long enough stay in the store ends the asking for good.
class panel_Comment : public Billiard::PanelBase {
    void on_start() override {
        fit_to_long_screen(object().at("bg"));
        set_letterings(ImageAry, {"commentText"});
        start(ShowCloseBtn());
        GoRateBtn->on_click(this, [] { go_to_store(); });
        CloseBtn->on_click(this, [this] { object().destroy(); });
        // The scene has to name its buttons star1 to star5.
        for (int stars = 1; stars <= most_stars; ++stars)
            BtnStarObj->at<ui::Button>(fmt::format("star{}", stars)).on_click(this, [this, stars] { BtnFun(stars); });
    }

    Routine ShowCloseBtn() {
        co_await seconds(close_button_delay);
        CloseBtn.set_active(true);
    }

    void BtnFun(int stars) {
        if (stars >= fewest_stars_for_the_store) {
            go_to_store();
        } else {
            // Cleared because the rate button may have set it earlier; a later pause must not be
            // judged as a visit.
            DefineData::Ins()->isGoToGoogleComment = false;
            thank();
            rest_for_today();
        }
        object().destroy();
    }

    void on_pause(bool paused) override {
        // Pauses before a trip to the store do not count, nor do those of a panel already being
        // destroyed.
        if (!DefineData::Ins()->isGoToGoogleComment || object().doomed())
            return;
        if (paused)
            pauseStartTime = engine::wall_clock().now();
        else if (pauseStartTime)
            judge_visit(engine::wall_clock().now() - *pauseStartTime);
    }

    void judge_visit(double pauseDuration) {
        log::info("pauseDuration = {}", pauseDuration);
        // The stay has to be longer than the limit: exactly 5 seconds is not enough, 5.1 is.
        const bool rated = pauseDuration > shortest_rating_visit;
        DefineData::Ins()->isCommentSuccess = rated;
        if (rated)
            thank();
        else
            rest_for_today();
        object().destroy();
    }

    static void go_to_store() {
        // Set before the call, so that a pause which the call brings about is already recognised.
        DefineData::Ins()->isGoToGoogleComment = true;
        CallAndroid::callAndroideshowcomment();
    }
    // Shown on the UI manager's object, as the panel itself is destroyed right afterwards.
    static void thank() { PoolManager::TipsLife(UIManager::Instance()->object(), text_of("100385")); }
    // Sets the day's count straight to its maximum instead of adding one.
    static void rest_for_today() { DefineData::Ins()->IsTodayComment = Billiard::GameModel::MaxCommentsPerDay; }

    Field<SceneObject> BtnStarObj{this, "BtnStarObj"};
    Field<ui::Button> CloseBtn{this, "CloseBtn"};
    Field<ui::Button> GoRateBtn{this, "GoRateBtn"};
    FieldList<ui::Image> ImageAry{this, "ImageAry"};
    // Empty until the first counted pause, so a resume without one is ignored.
    std::optional<engine::DateTime> pauseStartTime;
};
REGISTER_BEHAVIOUR(panel_Comment);

} // namespace

} // namespace game
