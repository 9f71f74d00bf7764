#pragma once

#include "engine/storage/database.hpp"

/// The stored texts that hold numbers. Opening a store in which one of them cannot be read treats it as damaged.
namespace game::stored_numbers {

inline constexpr const char* gold = "qv_dorvu_gold_str";
inline constexpr const char* bill = "GetSuperMoney";
inline constexpr const char* bill_made = "TempSaveOutSuperMoney";
inline constexpr const char* bill_storage = "StorageMax";
inline constexpr const char* bills_owed = "VenueOwedBills";
inline constexpr const char* room_time = "PlayerRoomTime";
inline constexpr const char* bill_output = "OutSuperMoney";

/// Whether the reader of that key can take the value.
bool readable(std::string_view key, const engine::StoredValue& value);

} // namespace game::stored_numbers
