/*
 * Puts up a notice while the preferences report that storing fails; each sheet destroys itself
 * after 6 seconds, well before the 60 that separate two notices.
 */
#include "app/storage_notice.hpp"

#include "engine/engine.hpp"
#include "engine/storage/preferences.hpp"

namespace app {

using namespace engine;

namespace {

constexpr double reminder_seconds = 60;
constexpr float shown_seconds = 6;

/// Long enough to be read, and then gone by itself.
class StorageNoticeSheet : public Behaviour {
    void on_start() override {
        call_later("Leave", shown_seconds, [this] { object().destroy(); });
    }
};
REGISTER_BEHAVIOUR(StorageNoticeSheet);

} // namespace

void StorageNotice::update() {
    const double now = world().real_time();
    if (!preferences().failing_since() || (shown_at_ && now - *shown_at_ < reminder_seconds))
        return;
    // Set before the sheet is built, so a template that fails is also retried only after the
    // reminder time.
    shown_at_ = now;
    if (const Ref<SceneObject> notice = instantiate("Host/StorageNotice"))
        notice->keep_across_scenes();
}

} // namespace app
