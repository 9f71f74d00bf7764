#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Files that a crash cannot leave half written.
namespace engine {

/// None when it cannot be read or is larger than `most_bytes`.
std::optional<std::string> read_file(const std::filesystem::path& file, std::size_t most_bytes = std::size_t{1} << 30);
/// Afterwards the file holds all of `bytes`; when this throws, all that it held before.
void replace_file(const std::filesystem::path& file, std::string_view bytes);
/// Renames a damaged file to a name that nothing has, so that it is never overwritten, and gives that name.
std::filesystem::path set_aside(const std::filesystem::path& file);
/// The same for a copy, where the file itself must stay.
std::filesystem::path copy_aside(const std::filesystem::path& file);

/// A new folder, removed with all in it when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace engine
