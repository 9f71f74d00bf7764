/*
 * Indexes a folder once, at construction, and then finds files and sprites by lower-case path. The
 * walk over the folder must come before `read_sprite_index`, which reads its own file through the
 * index of files. Files are keyed with their extension, sprites by the path in the sprite index,
 * to which the format is added as the extension.
 */
#include "engine/package/resources.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

// The link names the running executable, so the result does not depend on the working directory.
fs::path program_folder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

Resources::Resources(const fs::path& folder) : folder_(folder) {
    std::error_code unreadable;
    // A folder that cannot be opened gives an empty walk; the sprite index is then not found, and
    // its error reports the folder.
    for (const auto& entry : fs::recursive_directory_iterator(folder, unreadable)) {
        if (entry.is_regular_file()) {
            // The one extra character is the separator: "/a/resources/ui/x.png" in "/a/resources"
            // becomes "ui/x.png". The folder must therefore come without a trailing slash.
            const std::string path = entry.path().native().substr(folder.native().size() + 1);
            files_.emplace(lower_case(path), path);
        }
    }
    read_sprite_index();
}

void Resources::read_sprite_index() {
    // With exceptions off, broken JSON gives a discarded value, which is no object, so missing and
    // damaged files share one message.
    const auto index = nlohmann::json::parse(read("sprites.json").value_or(""), nullptr, false);
    if (!index.is_object())
        throw std::runtime_error(
            fmt::format("the resources in {} are missing or damaged: ./run builds them", folder_.string()));
    for (const auto& [path, record] : index.items()) {
        const auto size = record.at("size").get<std::array<float, 2>>();
        const auto covered = record.at("covered").get<std::array<float, 4>>();
        const auto slices = record.at("slices").get<std::array<float, 4>>();
        const auto corners = record.value("corners", std::array<float, 4>{0, 2, -1, 1});
        // The vertical range of `covered` is flipped: 0.1 to 0.4 becomes 0.6 to 0.9, and swapping
        // the two ends keeps the smaller one first.
        sprites_[lower_case(path)] = {.path = path,
                                      .file =
                                          folder_.string() + '/' + path + '.' + record.at("format").get<std::string>(),
                                      .size = {size[0], size[1]},
                                      .covered = {{covered[0], 1 - covered[3]}, {covered[2], 1 - covered[1]}},
                                      .sum = {corners[0], corners[1]},
                                      .difference = {corners[2], corners[3]},
                                      .slices = {slices[0], slices[1], slices[2], slices[3]},
                                      .opaque = record.at("opaque").get<bool>()};
    }
}

// The pointer stays valid as long as this object, since sprites are added only during
// construction.
const Sprite* Resources::sprite(std::string_view path) const {
    const auto found = sprites_.find(lower_case(path));
    if (found != sprites_.end())
        return &found->second;
    log::missing("there is no sprite '{}'", path);
    return nullptr;
}

std::optional<fs::path> Resources::file(std::string_view path) const {
    const auto found = files_.find(lower_case(path));
    return found == files_.end() ? std::nullopt : std::optional(folder_ / found->second);
}

std::optional<std::string> Resources::read(std::string_view path) const {
    // An unlisted path becomes an empty file name, which does not open, and so gives nothing, as
    // an unreadable file does.
    std::ifstream stream(file(path).value_or(""), std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Resources::list(std::string_view prefix) const {
    const std::string wanted = lower_case(prefix);
    std::vector<std::string> paths;
    for (const auto& [key, path] : files_)
        if (key.starts_with(wanted))
            paths.push_back(path);
    // The map has no order of its own. The sort is by original spelling, so capitals come before
    // small letters.
    std::ranges::sort(paths);
    return paths;
}

} // namespace engine
