#include "game/state/stored_numbers.hpp"

#include "game/state/define_data.hpp"

#include <algorithm>

namespace game::stored_numbers {

namespace {

constexpr std::array whole_numbers{gold, bill, bill_made, bill_storage, bills_owed};
constexpr std::array decimals{room_time, bill_output};

bool among(const auto& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

bool readable(std::string_view key, const engine::StoredValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (among(whole_numbers, key))
        return text && StoredBig::readable(*text);
    if (among(decimals, key))
        return text && StoredFloat::readable(*text);
    return true;
}

} // namespace game::stored_numbers
