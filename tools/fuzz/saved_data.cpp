// The stored preferences and the venue's save files, as a whole start of the game up to the lobby reads them.
//
// The input is lines of "key<TAB>value" for the store, "i:" before a value storing it as an integer, then a line "--"
// and the progress file, then another "--" and the file that the lobby shows. An input that begins as an SQLite file
// is taken as the store's file itself.
#include "app/game.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "support/runs.hpp"

namespace {

void write_store(const std::filesystem::path& folder, std::string_view lines) {
    engine::Services run;
    engine::Preferences store(folder);
    for (const std::string_view line : fuzz::parts_of(lines, "\n", 4096)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        const std::string key(line.substr(0, tab));
        const std::string_view value = line.substr(tab + 1);
        if (const auto number = value.starts_with("i:") ? engine::parse_number<int>(value.substr(2)) : std::nullopt)
            store.set(key, *number);
        else
            store.set(key, std::string(value));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ErrorsAbort errors;
    const std::string_view input = fuzz::text_of(data, size);
    const engine::TemporaryFolder folder;
    if (input.starts_with(std::string_view("SQLite format 3\0", 16))) {
        fuzz::write_file(folder.path() / "preferences.db", input);
    } else {
        const auto parts = fuzz::parts_of(input, "\n--\n", 3);
        write_store(folder.path(), parts[0]);
        if (parts.size() > 1)
            fuzz::write_file(folder.path() / "BallRoom.json", parts[1]);
        if (parts.size() > 2)
            fuzz::write_file(folder.path() / "HallFile.json", parts[2]);
    }
    app::Options options{.data_dir = folder.path(),
                         .log_level = engine::log::Level::Error,
                         .driven = true,
                         .seed = 1,
                         .now = "2025-06-10 12:00:00"};
    app::Game game(options);
    constexpr int patience = 30 * 60; // frames
    int frame = 0;
    while (frame < patience && engine::world().scene_name() != "myHall")
        game.frame(), ++frame;
    if (frame == patience)
        std::abort(); // the lobby never came
    for (int more = 0; more < 60; ++more)
        game.frame();
    return 0;
}
