/*
 * Reads whole files, replaces them and puts damaged ones aside. A replacement is written to a
 * draft and synced, then takes the target's name in one rename; the folder is synced last so that
 * the new name lasts too. Until the rename the old content stays untouched.
 */
#include "engine/storage/files.hpp"

#include <fmt/core.h>

#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr mode_t owner_only = 0600;

bool write_and_sync(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, owner_only);
    if (descriptor < 0)
        return false;
    // A write may take only part of the bytes: when 4 of 10 are written, the loop goes on with the
    // other 6. The count starts at 1 only to enter the loop.
    for (ssize_t written = 1; !bytes.empty() && written > 0;)
        if (written = write(descriptor, bytes.data(), bytes.size()); written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    const bool complete = bytes.empty() && fsync(descriptor) == 0;
    return close(descriptor) == 0 && complete;
}

void sync_folder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

fs::path free_aside_name(const fs::path& file) {
    for (int number = 1;; ++number)
        if (fs::path aside = fmt::format("{}.damaged-{}", file.string(), number); !fs::exists(aside))
            return aside;
}

} // namespace

std::optional<std::string> read_file(const fs::path& file, std::size_t most_bytes) {
    std::error_code fault;
    const auto size = fs::file_size(file, fault);
    if (fault || size > most_bytes)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since its size was taken gives a short read, and so none.
    return stream.read(bytes.data(), static_cast<std::streamsize>(size)) ? std::optional(std::move(bytes))
                                                                         : std::nullopt;
}

void replace_file(const fs::path& file, std::string_view bytes) {
    // In the same folder, as rename cannot cross file systems.
    const fs::path draft = file.string() + ".new";
    if (!write_and_sync(draft, bytes) || rename(draft.c_str(), file.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int cause = errno;
        unlink(draft.c_str());
        throw std::system_error(cause, std::generic_category(), file.string());
    }
    sync_folder(file.parent_path());
}

fs::path set_aside(const fs::path& file) {
    fs::path aside = free_aside_name(file);
    fs::rename(file, aside);
    return aside;
}

fs::path copy_aside(const fs::path& file) {
    fs::path aside = free_aside_name(file);
    fs::copy_file(file, aside);
    return aside;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the chosen name over the X's in this string, so path_ is set only afterwards.
    std::string pattern = fs::temp_directory_path() / "baize-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace engine
