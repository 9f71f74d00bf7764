/*
 * Drives a whole game for a test by turning calls into text commands for a `driver::Driver`. The
 * constructor fills in the options left empty and goes through `restart`, the one place where a
 * driver is made. Each restart, and the destructor, first expects the outgoing driver's log to
 * hold no problems. Some methods go past the commands and use the engine's world directly, which
 * needs a living driver.
 */
#include "support/play.hpp"

#include "app/options.hpp"
#include "driver/targets.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/world.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace test {

namespace {

constexpr const char* usual_start = "2025-06-10 12:00:00";

// Serves both as a test parameter's name and as part of a picture's file name, for example
// `zh_CN_2340x1080`. GoogleTest wants such names unique and made of letters, digits and
// underscores.
std::string name_of(const app::Options& look) {
    return fmt::format("{}_{}x{}", look.language, look.width, look.height);
}

} // namespace

Play::Play(app::Options options) : options_(std::move(options)) {
    // `own_folder_` is declared before `driver_` and so is destroyed after it: the folder is still
    // there while the game shuts down.
    if (options_.data_dir.empty())
        options_.data_dir = own_folder_.path();
    if (options_.language.empty())
        options_.language = "en_US";
    restart(options_.now.empty() ? usual_start : options_.now);
}

Play::~Play() {
    expect_clean_log();
}

void Play::expect_clean_log() {
    // There is no driver yet when the constructor calls `restart`.
    if (driver_) {
        EXPECT_THAT(driver_->take_logged_problems(), testing::IsEmpty());
    }
}

void Play::restart(std::string now) {
    expect_clean_log();
    // Without a given time the new game goes on from what the engine's clock shows now, read
    // before the old driver goes. The constructor passes a fixed start instead, so a test does not
    // depend on the day it runs.
    options_.now = now.empty() ? engine::wall_clock().now().text() : std::move(now);
    // The old game has to be gone before the new one is built. Assignment alone would construct
    // the second while the first still had the same data folder open.
    driver_.reset();
    driver_ = std::make_unique<driver::Driver>(options_);
}

driver::Json Play::operator()(std::string_view command) {
    return driver_->order(command);
}

void Play::until_scene(std::string_view name) {
    constexpr double patience = 30; // seconds
    driver_->run_until([&] { return engine::world().scene_name() == name; }, patience, name);
}

void Play::tap_through(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
        (*this)("tap {}", target);
        (*this)("wait 1");
    }
}

// Both clicks go straight to the input, with no frame run between them; two `tap` commands could
// not promise that. The target is looked up once, so both land on the same point, and the short
// wait then lets the game handle them.
void Play::double_tap(std::string_view target) {
    const engine::Vec2 point = driver::tap_point(driver::need_target(target)).value();
    for (int click = 0; click < 2; ++click) {
        engine::world().input().pointer_down(point);
        engine::world().input().pointer_up(point);
    }
    (*this)("wait 0.1");
}

bool Play::shown(std::string_view target) const {
    return driver::find_target(target) != nullptr;
}

std::string Play::text(std::string_view target) {
    return (*this)("text {}", target)["text"];
}

void Play::audit(std::string_view picture) {
    // With BAIZE_SHOTS=shots, the picture `lobby` becomes `shots/lobby-en_US_1280x720.png` for
    // that look. The picture is taken before the check, so a failing audit leaves one too.
    if (const char* folder = std::getenv("BAIZE_SHOTS"); folder && !picture.empty())
        (*this)("shot {}/{}-{}.png", folder, picture, name_of(options_));
    EXPECT_THAT((*this)("audit")["problems"].get<std::vector<std::string>>(), testing::IsEmpty()) << picture;
}

// Three languages times three shapes give nine looks, grouped by language.
std::vector<app::Options> every_look() {
    // The usual shape, and the longest and the squarest that --size takes: 2340x1080 and 1024x768.
    constexpr int long_scale = 180, tablet_scale = 256;
    const std::pair<int, int> shapes[] = {
        {1280, 720},
        {app::longest_window.width * long_scale, app::longest_window.height * long_scale},
        {app::squarest_window.width * tablet_scale, app::squarest_window.height * tablet_scale}};
    std::vector<app::Options> looks;
    for (const char* language : {"en_US", "zh_CN", "zh_TW"})
        for (const auto& [width, height] : shapes)
            looks.push_back({.width = width, .height = height, .language = language});
    return looks;
}

std::string look_name(const testing::TestParamInfo<app::Options>& look) {
    return name_of(look.param);
}

} // namespace test
