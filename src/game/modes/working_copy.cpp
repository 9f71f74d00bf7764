/*
 * Reads and replaces one text file in the streaming-assets folder, one stage to a line. Before a
 * replacement, a file whose lines differ from those the caller expects is copied aside.
 */
#include "game/modes/working_copy.hpp"

#include "engine/core/device.hpp"
#include "engine/storage/files.hpp"
#include "game/state/match_state.hpp"

namespace game::working_copy {

namespace fs = std::filesystem;

namespace {

// Counts up from 1 to the first free name: with Challenge.1.txt taken, the result is
// Challenge.2.txt.
fs::path unused_name() {
    for (int number = 1;; ++number)
        if (fs::path name = path().replace_extension(fmt::format("{}.txt", number)); !fs::exists(name))
            return name;
}

} // namespace

fs::path path() {
    return engine::device().streaming_assets_folder() / "Challenge.txt";
}

std::string LoadFromFile() {
    const auto text = engine::read_file(path());
    if (!text)
        log::error("File does not exist!");
    return text.value_or("");
}

void write(const std::vector<std::string>& stages, const std::vector<std::string>& previous) {
    log::info("Application.streamingAssetsPath is {}", path().parent_path().string());
    fs::create_directories(path().parent_path());
    // Has to come before the replacement, after which the other text would be gone.
    if (fs::exists(path()) && layout_lines(engine::read_file(path()).value_or("")) != previous)
        fs::copy_file(path(), unused_name());
    std::string text;
    for (const std::string& stage : stages)
        text += stage + '\n';
    engine::replace_file(path(), text);
}

} // namespace game::working_copy
