/*
 * Reads and writes single preferences by key through small property objects. Integers are clamped
 * on both paths to the bounds that an installed lookup gives for their key. Floats travel as text
 * through the text property, so one that cannot be parsed is dropped on reading and its default
 * used.
 */
#include "framework/stored.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/preferences.hpp"

namespace game {

using engine::preferences;

namespace {

// Null until a lookup is installed; range_of then gives the whole int range and clamping changes
// nothing.
StoredRange (*stored_ranges)(std::string_view key) = nullptr;

StoredRange range_of(std::string_view key) {
    return stored_ranges ? stored_ranges(key) : StoredRange{};
}

} // namespace

void set_stored_ranges(StoredRange (*range_of)(std::string_view key)) {
    stored_ranges = range_of;
}

int StoredInt::get() const {
    // Null when the key is missing or holds another type. The default is then returned as it is,
    // unclamped.
    const int* value = std::get_if<int>(preferences().find(key_));
    const StoredRange range = range_of(key_);
    return value ? std::clamp(*value, range.least, range.most) : otherwise_;
}

const StoredInt& StoredInt::operator=(long long value) const {
    const StoredRange range = range_of(key_);
    // The clamp works in long long before narrowing, so INT_MAX + 1 arrives intact and is stored
    // as the upper bound.
    preferences().set(key_, static_cast<int>(std::clamp<long long>(value, range.least, range.most)));
    if (after_write_)
        after_write_();
    return *this;
}

std::string StoredText::get() const {
    return preferences().get_string(key_, otherwise_);
}

const StoredText& StoredText::operator=(std::string value) const {
    preferences().set(key_, std::move(value));
    return *this;
}

std::string StoredText::reset_unreadable() const {
    engine::log::warning("the stored text of {} ({} bytes) cannot be read: {} is used", key_, get().size(), otherwise_);
    preferences().remove(key_);
    return otherwise_;
}

float StoredFloat::get() const {
    const std::string text = text_.get();
    // The default has to parse as well: value() throws on an empty optional.
    return engine::parse_number<float>(readable(text) ? text : text_.reset_unreadable()).value();
}

bool StoredFloat::readable(std::string_view text) {
    return text.size() <= longest && engine::parse_number<float>(text).has_value();
}

const StoredFloat& StoredFloat::operator=(float value) const {
    text_ = fmt::format("{}", value);
    return *this;
}

} // namespace game
