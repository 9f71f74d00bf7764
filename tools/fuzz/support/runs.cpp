/*
 * Sets up the engine, or the engine with the game's state, around a fuzz input, and holds the
 * helpers that cut inputs up and put them on disk. Both set-ups fill their services in the
 * constructor and then advance only when `frames` is called. ErrorsAbort stands apart and turns a
 * logged error into a crash that the fuzzer can see.
 */
#include "support/runs.hpp"

#include "engine/core/clock.hpp"
#include "engine/package/content_package.hpp"
#include "engine/package/resources.hpp"
#include "engine/storage/save_files.hpp"
#include "engine/templates/template.hpp"
#include "framework/ui_component.hpp"
#include "game/state/game_manager.hpp"
#include "host/desktop_host.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzz {

using namespace engine;

// The listener captures `this`, so parts added later through `expect` count as well, and the
// object must stay where it was built. A part matches anywhere in the message.
ErrorsAbort::ErrorsAbort(std::vector<std::string> expected)
    : expected_(std::move(expected)), listener_([this](log::Level level, std::string_view message) {
          if (level != log::Level::Error)
              return;
          for (const std::string& part : expected_)
              if (message.find(part) != std::string_view::npos)
                  return;
          std::fprintf(stderr, "an unexpected error was logged: %.*s\n", static_cast<int>(message.size()),
                       message.data());
          std::abort();
      }) {
    log::set_threshold(log::Level::Error);
}

// The comma calls resources() before the canvas is created and drops its result.
Stage::Stage() : canvas_((resources(), world().create("Canvas"))) {
    canvas_.add<Canvas>();
    Template::parse("<physics/>", "stage.xml")->instantiate(); // as in the play scene, for templates with colliders
}

void Stage::frames(int count) {
    for (int i = 0; i < count; ++i)
        world().step();
}

BareGame::BareGame(const std::function<void(const std::filesystem::path&)>& prepare) {
    if (prepare)
        prepare(data_folder());
    services_.add<WallClock>(*DateTime::parse("2025-06-10 12:00:00"));
    services_.add<Preferences>(data_folder());
    services_.add<SaveFiles>(data_folder());
    services_.add<Host, desktop::DesktopHost>();
    packages().create("DefaultPackage").initialise();
    instantiate("Entry/GameRoot");
    instantiate("Audio/SoundObject");
    frames(2);
    FrameWork::GameRoot::Component<Billiard::UIComponent>().DestroyAll(); // the loading window
    frames(1);
    game::state().Managerinit();
}

void BareGame::frames(int count) {
    for (int i = 0; i < count; ++i) {
        world().step();
        // Saves are committed after each step, so what a frame changed is written before the next.
        save_files().commit();
    }
}

void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One place is kept for the remainder: "a\nb\nc" with `most` 2 gives "a" and "b\nc". Empty input
// gives one empty part, so parts[0] exists. The views point into the input, which must outlive
// them.
std::vector<std::string_view> parts_of(std::string_view input, std::string_view separator, std::size_t most) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < most) {
        const std::size_t at = input.find(separator);
        if (at == std::string_view::npos)
            break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + separator.size());
    }
    parts.push_back(input);
    return parts;
}

} // namespace fuzz
