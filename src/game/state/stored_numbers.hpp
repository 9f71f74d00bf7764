#pragma once

#include "engine/storage/database.hpp"
#include "framework/stored.hpp"

#include <string>
#include <vector>

/// The form of every stored value that the game reads back: purses, counts, levels, switches, rows, times, texts,
/// tokens and the save files' texts. A store in which one of them has another kind or form, or lies outside its bounds,
/// is damaged. Integers are also kept within their bounds when they are written.
namespace game::stored_numbers {

inline constexpr const char* gold = "qv_dorvu_gold_str";
inline constexpr const char* bill = "GetSuperMoney";
inline constexpr const char* bill_made = "TempSaveOutSuperMoney";
inline constexpr const char* bill_storage = "StorageMax";
inline constexpr const char* bills_owed = "VenueOwedBills";
inline constexpr const char* room_time = "PlayerRoomTime";
inline constexpr const char* bill_output = "OutSuperMoney";

/// Whether the reader of that key can take the value. A key of no known form may hold anything.
bool readable(std::string_view key, const engine::StoredValue& value);
/// Whether the key has a form.
bool has_form(std::string_view key);
/// The keys of the table of forms; one that begins others (a row, a number or a name follows) ends in "…", as in
/// "HasCueIndex…".
std::vector<std::string> keys_with_forms();
/// The bounds of an integer's key; a key of no known form has those of its kind.
StoredRange range_of(std::string_view key);

} // namespace game::stored_numbers
