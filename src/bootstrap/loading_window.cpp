/*
 * Fits the start-up picture to the screen's shape and shows the progress of the boot. on_create
 * lays the background out once; afterwards the boot drives the bar and the texts, fills the bar
 * with IsLoadingAnimShow and at last hides the progress display with DisAppear.
 */
#include "bootstrap/loading_window.hpp"

#include "engine/templates/attributes.hpp"

namespace AOTDynRes {

using namespace engine;

REGISTER_BEHAVIOUR(LoadingWindow);

namespace {

constexpr Vec2 tablet_background_size{1920, 1080};
constexpr float tablet_scale = 1.36f;
constexpr float long_screen_scale = 0.86f;

} // namespace

void LoadingWindow::configure(const Attributes& attributes) {
    spr_googleBg = attributes.text("spr_googleBg");
}

void LoadingWindow::on_create() {
    SceneObject& background = object().at("BackGround");
    if (world().screen_shape() == ScreenShape::Tablet) {
        // With anchors, pivot and position at zero the picture grows from one corner: 1920x1080 at
        // 1.36 covers about 2611x1469.
        background.set_anchors(Vec2(0), Vec2(0));
        background.set_pivot(Vec2(0));
        background.set_anchored_position(Vec2(0));
        background.set_size(tablet_background_size);
        background.set_scale(tablet_scale);
    } else if (world().screen_shape() == ScreenShape::Long) {
        background.set_scale(long_screen_scale);
    }
    background.need<ui::Image>().set_sprite(spr_googleBg);
}

void LoadingWindow::SetLoadingProgress(float progress) {
    m_ProgressImage->fill = progress;
    // The cast cuts off the fraction, so 0.999 shows 99.
    m_ProgressText->set_number(static_cast<int>(progress * 100));
}

bool LoadingWindow::IsLoadingAnimShow() {
    if (m_ProgressImage->fill >= 1)
        return false;
    tween::fill(*m_ProgressImage, 1, closing_seconds);
    // The number counts from 0, whatever the bar had reached.
    tween::count(*m_ProgressText, 0, 100, closing_seconds);
    return true;
}

void LoadingWindow::DisAppear() {
    if (!m_ProcessObj || !m_VersionText)
        return;
    m_ProcessObj.set_active(false);
    m_VersionText.set_active(false);
}

} // namespace AOTDynRes
