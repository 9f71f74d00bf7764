/*
 * Keeps named texts in the preference store under a text key and a pending key, and copies them to
 * files only once the store has committed. While a name is pending, reads are answered from the
 * store, as the file may still hold older text. The constructor and each later commit() work
 * through the pending names, and a mark goes only after its file has been replaced.
 */
#include "engine/storage/save_files.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace engine {

namespace {

std::string key(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

bool pending(std::string_view name) {
    return preferences().has(key(SaveFiles::pending_prefix, name));
}

/// A name that the store gives back is only ever a file of the folder itself.
bool plain_name(std::string_view name) {
    // The explicit length 2 keeps the null character in the set; without it the literal would end
    // there and only the slash be looked for.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

} // namespace

SaveFiles::SaveFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
    // The files may have gone on beyond the store, and all of a frame's writes belong together.
    if (preferences().rolled_back())
        for (const std::string& text_key : preferences().keys_starting_with(text_prefix))
            preferences().set(key(pending_prefix, text_key.substr(text_prefix.size())), 1);
    commit();
}

bool SaveFiles::exists(std::string_view name) const {
    // With an error code, a lookup that fails counts as a missing file instead of throwing.
    std::error_code unknown;
    return pending(name) || std::filesystem::exists(path_of(name), unknown);
}

std::optional<std::string> SaveFiles::read(std::string_view name) const {
    return pending(name) ? last_written(name) : read_file(path_of(name), largest_file);
}

std::optional<std::string> SaveFiles::last_written(std::string_view name) const {
    const auto* text = std::get_if<std::string>(preferences().find(key(text_prefix, name)));
    return text ? std::optional(*text) : std::nullopt;
}

void SaveFiles::write(std::string_view name, std::string text) {
    // Both must match: the first compares the store's copy, the second the file, so text is
    // written again when the file has changed or gone.
    if (text == last_written(name) && text == read(name))
        return;
    preferences().set(key(text_prefix, name), std::move(text));
    preferences().set(key(pending_prefix, name), 1);
}

void SaveFiles::remove(std::string_view name) {
    preferences().remove(key(text_prefix, name));
    preferences().remove(key(pending_prefix, name));
    std::filesystem::remove(path_of(name));
}

void SaveFiles::set_aside(std::string_view name) {
    if (const auto kept = move_aside(name))
        log::warning("the save file {} is damaged: it is kept as {}", name, kept->string());
}

std::optional<std::filesystem::path> SaveFiles::move_aside(std::string_view name) {
    // The text key stays, so last_written() still answers once the file has moved.
    preferences().remove(key(pending_prefix, name));
    std::error_code unknown;
    if (!std::filesystem::exists(path_of(name), unknown))
        return std::nullopt;
    return engine::set_aside(path_of(name));
}

void SaveFiles::commit() {
    // If the store does not commit, no file is touched and every pending mark stays.
    if (!preferences().commit())
        return;
    for (const std::string& pending_key : preferences().keys_starting_with(pending_prefix)) {
        const std::string name = pending_key.substr(pending_prefix.size());
        if (!plain_name(name)) {
            log::warning("the store names a save file outside its folder: it is forgotten");
            preferences().remove(pending_key);
            continue;
        }
        try {
            // When this throws, the mark below is not removed, so the next commit tries again.
            replace_file(path_of(name), last_written(name).value_or(""));
            preferences().remove(pending_key);
            failing_.erase(name);
        } catch (const std::exception& fault) {
            // insert() reports a new name only once, so a file that keeps failing is logged once
            // until a write succeeds.
            if (failing_.insert(name).second)
                log::error("a save file cannot be written ({}): it is kept and tried again", fault.what());
        }
    }
    // Stores the removal of the marks; a kill before this only means the same text is written
    // again.
    preferences().commit();
}

} // namespace engine
