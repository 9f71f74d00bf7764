// The desktop host's sheets. Each has a confirming and a cancelling answer.
#include "engine/core/text_format.hpp"
#include "engine/engine.hpp"
#include "engine/host/host.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/wording.hpp"

namespace desktop {

using namespace engine;

namespace {

class HostSheet : public Behaviour {
protected:
    void on_create() override {
        if (host_confirm)
            host_confirm->on_click(this, [this] { close(true); });
        host_cancel->on_click(this, [this] { close(false); });
    }
    void close(bool confirmed) {
        if (object().doomed())
            return;
        object().destroy();
        answer(confirmed);
    }

private:
    virtual void answer(bool confirmed) = 0;

    Field<ui::Button> host_confirm{this, "host_confirm", Need::Optional};
    Field<ui::Button> host_cancel{this, "host_cancel"};
};

class HostVideoSheet : public HostSheet {
    static constexpr float length = 3; // seconds

    void on_start() override {
        tween::fill(*progress, 1, length).ease(Ease::Linear).real_time().on_complete(this, [this] { close(true); });
    }
    void answer(bool watched) override {
        if (watched)
            send_from_host("watchVideoComplete");
    }

    Field<ui::Image> progress{this, "progress"};
};

class HostPaymentSheet : public HostSheet {
    void answer(bool paid) override { send_from_host("PayResultFromAndroid", paid ? "true" : "false"); }
};

/// The store is another app, so the game is in the background for as long as this shows.
class HostReviewSheet : public HostSheet {
    void on_start() override { world().set_paused(true); }
    void answer(bool) override { world().set_paused(false); }
};

/// While progress cannot be stored, it says since when, and that quitting loses it.
class HostQuitSheet : public HostSheet {
    void on_start() override {
        if (const auto since = preferences().failing_since()) {
            const DateTime::Fields time = since->fields();
            quit_text->set_text(format_text(ui::wording().text("host.quit.unsaved"),
                                            fmt::format("{:02}:{:02}", time.hour, time.minute)));
            loses_ = true;
        }
    }
    void answer(bool quit) override {
        if (quit)
            world().request_quit(loses_);
    }

    Field<ui::Text> quit_text{this, "quit_text"};
    bool loses_ = false;
};

REGISTER_BEHAVIOUR(HostPaymentSheet);
REGISTER_BEHAVIOUR(HostQuitSheet);
REGISTER_BEHAVIOUR(HostReviewSheet);
REGISTER_BEHAVIOUR(HostVideoSheet);

} // namespace

} // namespace desktop
