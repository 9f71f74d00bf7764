#pragma once

#include "engine/storage/preferences.hpp"

#include <set>

namespace engine {

/// Named files in the data folder whose writes commit together with the frame's preferences.
///
/// A write is first a preference, and reaches its file after the commit; what a kill left undone is done at the next
/// start. The preference then stays, as the last good copy, and it is written again after the store was rolled back.
class SaveFiles {
public:
    explicit SaveFiles(std::filesystem::path folder);

    /// The keys of the preferences that hold what was last written under each name, and the names yet to be written.
    static constexpr std::string_view text_prefix = "save-file/text/";
    static constexpr std::string_view pending_prefix = "save-file/pending/";
    /// Bytes; a save file is a few hundred.
    static constexpr std::size_t largest_file = 64 << 10;

    std::filesystem::path path_of(std::string_view name) const { return folder_ / name; }
    bool exists(std::string_view name) const;
    /// None when the file is missing, unreadable or absurdly large.
    std::optional<std::string> read(std::string_view name) const;
    void write(std::string_view name, std::string text);
    void remove(std::string_view name);

    /// What was last written under that name, whatever has happened to the file since.
    std::optional<std::string> last_written(std::string_view name) const;
    /// Keeps a bad file under another name.
    void set_aside(std::string_view name);
    /// Keeps the file under another name, and gives that name; none when there is no file.
    std::optional<std::filesystem::path> move_aside(std::string_view name);

    /// Commits the preferences, then brings the files up to date.
    void commit();

private:
    std::filesystem::path folder_;
    std::set<std::string, std::less<>> failing_;
};

inline SaveFiles& save_files() {
    return service<SaveFiles>();
}

} // namespace engine
