#pragma once

#include "engine/engine.hpp"

namespace AOTDynRes {

/// The start-up screen: a picture, a progress bar and the version.
class LoadingWindow : public engine::Behaviour {
public:
    static constexpr float closing_seconds = 1;

    void SetLoadingProgress(float progress);
    void SetLoadingText(std::string text) { m_LoadText->set_text(std::move(text)); }
    void SetVersionInfo(std::string versionInfo) { m_VersionText->set_text(std::move(versionInfo)); }
    /// Runs the bar up to full, and says whether there was any way left to go.
    bool IsLoadingAnimShow();
    void DisAppear();

    void configure(const engine::Attributes& attributes) override;

private:
    void on_create() override;

    engine::Field<engine::ui::Image> m_ProgressImage{this, "m_ProgressImage"};
    engine::Field<engine::ui::Text> m_ProgressText{this, "m_ProgressText"};
    engine::Field<engine::ui::Text> m_LoadText{this, "m_LoadText"};
    engine::Field<engine::ui::Text> m_VersionText{this, "m_VersionText"};
    engine::Field<engine::SceneObject> m_ProcessObj{this, "m_ProcessObj"};
    std::string spr_googleBg;
};

} // namespace AOTDynRes
