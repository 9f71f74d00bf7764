#include "engine/storage/preferences.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/write_ahead_log.hpp"

#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path good_copy_of(const fs::path& file) {
    return file.string() + ".good";
}

fs::path log_of(const fs::path& file) {
    return file.string() + "-wal";
}

void set_store_aside(const fs::path& file) {
    for (const fs::path& part : {file, log_of(file)})
        if (fs::exists(part))
            set_aside(part);
}

/// A store and what a connection to it leaves beside it.
void remove_with_log(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(log_of(file), ignored);
}

/// The store reads a log up to its first damaged frame, and then folds that much into itself. True when it is damaged.
bool keep_damaged_log(const fs::path& file) {
    const auto damage = damage_in_log(log_of(file));
    if (damage)
        log::warning("{} is damaged ({}): it is kept as {}, and what can be read of it is used", log_of(file).string(),
                     *damage, copy_aside(log_of(file)).string());
    return damage.has_value();
}

/// A pipe or a device in the store's place is no store: the game would wait on it, or read it for ever.
void refuse_other_than_file(const fs::path& file) {
    std::error_code unknown;
    const char* what = nullptr;
    switch (fs::status(file, unknown).type()) {
    case fs::file_type::fifo: what = "a pipe"; break;
    case fs::file_type::character:
    case fs::file_type::block: what = "a device"; break;
    case fs::file_type::directory: what = "a folder"; break;
    case fs::file_type::socket: what = "a socket"; break;
    default: return; // a file, none, or one that the store itself will fail to open
    }
    throw std::runtime_error(fmt::format("{} cannot be opened (it is {}, or a link to one, where a file should be): "
                                         "move it away, or name another folder with --data-dir",
                                         file.string(), what));
}

} // namespace

Preferences::Preferences(const fs::path& folder, Check readable)
    : file_(folder / "preferences.db"), readable_(readable) {
    refuse_other_than_file(file_);
    try {
        // SQLite would take a lost or emptied file for a new store, whose copy would then replace the good one.
        if (fs::exists(good_copy_of(file_)) && (!fs::exists(file_) || fs::is_empty(file_)))
            throw DatabaseError("it is missing or empty", true);
        rolled_back_ = keep_damaged_log(file_);
        open();
        if (const auto key = unreadable_key())
            throw DatabaseError(fmt::format("the value of {} cannot be read", *key), true);
        if (!keep_good_copy())
            throw DatabaseError("a copy of it reads otherwise", true);
    } catch (const DatabaseError& fault) {
        recover(fault);
        if (!keep_good_copy())
            log::warning("no spare copy of the progress could be made: it reads otherwise");
    }
    opened_empty_ = values_.empty();
}

Preferences::~Preferences() {
    if (commit() && !keep_good_copy())
        log::warning("no spare copy of the progress could be made: it reads otherwise");
}

void Preferences::open() {
    values_ = database_.emplace(file_).read_all();
}

void Preferences::recover(const DatabaseError& fault) {
    if (!fault.damage)
        throw std::runtime_error(fmt::format(
            "{} cannot be opened ({}): check its rights and the free space, or name another folder with --data-dir",
            file_.string(), fault.what()));
    rolled_back_ = true;
    database_.reset();
    set_store_aside(file_);
    const fs::path good_copy = good_copy_of(file_);
    const auto copy = read_file(good_copy);
    started_anew_ = true;
    if (!copy) {
        log::warning(
            "{} is damaged ({}): it is set aside, and as there is no good copy of it, the progress starts anew",
            file_.string(), fault.what());
        return open();
    }
    // A copy that an older version made may hold a value that cannot be read: its reader puts the default there.
    try {
        // SQLite would take an empty copy for a new store.
        if (copy->empty())
            throw DatabaseError("it is empty", true);
        replace_file(file_, *copy);
        open();
        started_anew_ = false;
        log::warning("{} is damaged ({}): it is set aside, and the last good copy is used", file_.string(),
                     fault.what());
    } catch (const DatabaseError& again) {
        if (!again.damage)
            throw;
        log::warning("{} is damaged ({}), and so is its last good copy ({}): both are set aside, and the progress "
                     "starts anew",
                     file_.string(), fault.what(), again.what());
        database_.reset();
        set_store_aside(file_);
        if (copy->empty())
            set_aside(good_copy);
        open();
    }
}

std::optional<std::string> Preferences::unreadable_key() const {
    for (const auto& [key, value] : values_)
        if (readable_ && !readable_(key, value))
            return key;
    return std::nullopt;
}

/// A copy that holds a value that cannot be read would let that damage outlive the store.
bool Preferences::keep_good_copy() const {
    if (!database_ || values_.empty())
        return true;
    if (const auto key = unreadable_key()) {
        log::warning("no spare copy of the progress is made while the value of {} cannot be read", *key);
        return true;
    }
    const fs::path draft = good_copy_of(file_).string() + ".new";
    bool whole = true;
    try {
        remove_with_log(draft);
        whole = copies_whole(draft);
        if (whole)
            fs::rename(draft, good_copy_of(file_));
    } catch (const std::exception& fault) {
        log::warning("no spare copy of the progress could be made: {}", fault.what());
    }
    remove_with_log(draft);
    return whole;
}

/// A store whose damage went unseen may copy to one that reads otherwise.
bool Preferences::copies_whole(const fs::path& copy) const {
    database_->copy_to(copy);
    try {
        return Database(copy).read_all() == values_;
    } catch (const DatabaseError& fault) {
        if (!fault.damage)
            throw;
        return false;
    }
}

const StoredValue* Preferences::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

int Preferences::get_int(std::string_view key, int otherwise) const {
    const int* value = std::get_if<int>(find(key));
    return value ? *value : otherwise;
}

std::string Preferences::get_string(std::string_view key, std::string_view otherwise) const {
    const std::string* value = std::get_if<std::string>(find(key));
    return value ? *value : std::string(otherwise);
}

std::vector<std::string> Preferences::keys_starting_with(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto next = values_.lower_bound(prefix); next != values_.end() && next->first.starts_with(prefix); ++next)
        keys.push_back(next->first);
    return keys;
}

void Preferences::set(std::string_view key, StoredValue value) {
    if (const StoredValue* present = find(key); present && *present == value)
        return;
    changes_[std::string(key)] = value;
    values_[std::string(key)] = std::move(value);
}

void Preferences::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0)
        changes_[std::string(key)] = std::nullopt;
}

void Preferences::clear() {
    for (const std::string& key : keys_starting_with(""))
        remove(key);
}

bool Preferences::commit() {
    try {
        if (database_ && !changes_.empty())
            database_->write(changes_);
        changes_.clear();
        failing_since_.reset();
    } catch (const DatabaseError& fault) {
        if (!failing_since_) {
            failing_since_ = wall_clock().now();
            log::error("progress cannot be stored in {} ({}): it is kept and tried again", file_.string(),
                       fault.what());
        }
    }
    return !failing_since_;
}

} // namespace engine
