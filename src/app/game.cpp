/*
 * Builds the services of one run in the order in which they need each other, then steps them frame
 * by frame. The data folder and its preferences come before the device's identity, which is read
 * from them, and the world comes late, asking for the Boot scene. A frame polls the network, steps
 * the world, commits what was stored and then updates the storage notice. Pausing, closing and
 * destruction commit as well.
 */
#include "app/game.hpp"

#include "engine/audio/late_mixer.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/device.hpp"
#include "engine/core/digest.hpp"
#include "engine/core/random.hpp"
#include "engine/net/http.hpp"
#include "engine/net/settings.hpp"
#include "engine/package/content_package.hpp"
#include "engine/package/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/folder_lock.hpp"
#include "engine/storage/save_files.hpp"
#include "engine/templates/template.hpp"
#include "game/state/stored_numbers.hpp"
#include "host/desktop_host.hpp"

namespace app {

using namespace engine;

namespace {

constexpr std::string_view device_id_key = "device/unique-id";
constexpr std::size_t device_id_bytes = 16;

WallClock virtual_clock(const std::string& start) {
    // An empty start takes the real time once; after that the driven clock moves only through
    // frame().
    const auto parsed = start.empty() ? WallClock().now() : DateTime::parse(start);
    if (!parsed)
        throw std::runtime_error(fmt::format("--now: '{}' is no time; write it as \"2025-06-10 12:00:00\"", start));
    return WallClock(*parsed);
}

} // namespace

Game::Game(const Options& options) : driven_(options.driven) {
    log::set_threshold(options.log_level);
    if (!options.config.empty())
        services_.add<Settings>(options.config);
    services_.add<WallClock>(driven_ ? virtual_clock(options.now) : WallClock());
    services_.add<Random>(options.seed ? *options.seed : std::random_device{}());
    services_.add<Resources>();
    if (!options.packages.empty())
        services_.add<Packages>(options.packages);
    add_storage(options);
    add_device(options);
    if (!driven_)
        sound_ = &services_.add<Mixer, LateMixer>();

    // The canvas keeps its width and takes the window's proportions: 1280x720 gives a height of
    // 0.5625 times canvas_width.
    const float height = canvas_width * static_cast<float>(options.height) / static_cast<float>(options.width);
    desktop_ = &services_.add<Host, desktop::DesktopHost>();
    services_.add<World>(Vec2(canvas_width, height)).load_scene("Boot");
    set_trait("pad", world().screen_shape() == ScreenShape::Tablet);
    set_trait("long", world().screen_shape() == ScreenShape::Long);
}

void Game::add_storage(const Options& options) {
    const std::filesystem::path folder =
        options.data_dir.empty() ? services_.add<TemporaryFolder>().path() : options.data_dir;
    // Taken before the preferences and the save files open the folder.
    services_.add<FolderLock>(folder);
    services_.add<Preferences>(folder, game::stored_numbers::readable);
    services_.add<SaveFiles>(folder);
    device().data_folder = folder;
}

void Game::add_device(const Options& options) {
    const char* locale = options.language.empty() ? std::getenv("LANG") : options.language.c_str();
    // Drawn only when the preferences hold no id, so later runs on the same data folder report the
    // same one.
    if (!preferences().has(device_id_key))
        preferences().set(device_id_key, random_token(device_id_bytes));
    device().unique_id = preferences().get_string(device_id_key);
    // LANG may be unset, and getenv then gives null; an empty text stands in for it.
    device().language = Device::language_of(locale ? locale : "");
    device().app_version = BAIZE_VERSION;
    device().developer = options.developer;
    set_trait("developer", options.developer);
}

Game::~Game() {
    // The body runs before the members are destroyed, so the world and the save files still exist
    // for this last commit.
    set_paused(true);
}

void Game::set_paused(bool paused) {
    world().set_paused(paused);
    save_files().commit();
}

void Game::frame() {
    if (driven_)
        wall_clock().advance(frame_seconds);
    http().poll();
    world().step();
    // After the step, so that what the step stored is written in the same frame, and before the
    // notice, which reports on storing.
    save_files().commit();
    storage_notice_.update();
}

void Game::on_screen() {
    if (sound_)
        sound_->load_soon();
}

bool Game::may_close() {
    save_files().commit();
    if (!preferences().failing_since() || world().quit_knowingly())
        return true;
    world().cancel_quit();
    desktop_->ask_to_quit();
    return false;
}

} // namespace app
