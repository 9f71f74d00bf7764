#include "app/game.hpp"
#include "engine/core/device.hpp"
#include "engine/package/resources.hpp"
#include "engine/render/sprite_decoder.hpp"
#include "engine/scene/world.hpp"
#include "engine/window/driver_ahead.hpp"
#include "engine/window/frame_pacer.hpp"
#include "engine/window/window.hpp"

#include <future>
#include <optional>
#include <thread>

namespace {

using namespace engine;

constexpr std::chrono::milliseconds minimised_nap{50};

/// A screen that cannot be built is only logged where it is opened, and would leave the player with no way on.
struct TemplateWatch {
    bool broken = false;
    log::Listener listener{[this](log::Level level, std::string_view line) {
        if (level == log::Level::Error && line.starts_with("template ")) {
            broken = true;
            world().request_quit();
        }
    }};
};

void rest_while_minimised(app::Game& game, Window& window) {
    game.set_paused(true);
    while (window.minimised() && !window.closed()) {
        std::this_thread::sleep_for(minimised_nap);
        window.read_events();
    }
    game.set_paused(false);
}

/// A close that would lose progress that the player was not told of is held up while they are asked, unless the window
/// has gone and nothing more can be asked.
bool closing(app::Game& game, Window& window) {
    if (!window.closed() && !world().quit_requested())
        return false;
    if (window.gone()) {
        game.set_paused(true); // which stores what is kept, before the window is taken down
        return true;
    }
    if (game.may_close())
        return true;
    window.keep_open();
    return false;
}

/// Begins decoding the pictures of the first frame, at the scale of a window of that size.
void work_ahead(const DrawList& list, Pixels window) {
    const Vec2 ratio = Vec2(window) / list.canvas;
    service<SpriteDecoder>().work_ahead(list, Vec2(std::min(ratio.x, ratio.y)));
}

/// The game, and what watches its templates from its first frame.
struct Started {
    explicit Started(const app::Options& options) : game(options) {}

    app::Game game;
    TemplateWatch templates;
};

/// Builds the game and makes its first frame, and begins decoding that frame's pictures at the window's scale. That
/// takes about as long as opening the window and compiling what the first picture is drawn with, so it is done on
/// another thread meanwhile. The first frame plays no sound, and nothing of it touches the window.
std::unique_ptr<Started> start(const app::Options& options) {
    auto started = std::make_unique<Started>(options);
    device().open_url = Window::open_url;
    started->game.frame();
    work_ahead(world().draw(), {options.width, options.height});
    return started;
}

void play(app::Game& game, Window& window) {
    FramePacer pacer(FramePacer::Clock::now());
    while (!closing(game, window)) {
        std::this_thread::sleep_until(pacer.next());
        window.read_events();
        for (int due = pacer.take_due(FramePacer::Clock::now()); due > 0 && !world().quit_requested(); --due)
            game.frame();
        window.show(world().draw());
        if (window.minimised()) {
            rest_while_minimised(game, window);
            pacer = FramePacer(FramePacer::Clock::now());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        set_heap_for_textures();
        const app::Options options = app::parse_options(argc, argv, false);
        load_driver_ahead();
        std::future<std::unique_ptr<Started>> starting = std::async(std::launch::async, start, std::cref(options));
        std::unique_ptr<Started> started;
        std::optional<Window> window;
        try {
            window.emplace("Baize", Pixels(options.width, options.height));
        } catch (...) {
            starting.get(); // what keeps the game from starting is told first
            throw;
        }
        started = starting.get();
        window->show(world().draw());
        started->game.on_screen();
        if (const Sprite* icon = resources().sprite("Boot/icon"))
            window->set_icon(*icon);
        play(started->game, *window);
        return started->templates.broken ? 1 : 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "baize: {}\n", fault.what());
        return 1;
    }
}
