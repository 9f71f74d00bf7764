// Gold and bill, neither of which has an upper bound.
#include "engine/storage/preferences.hpp"
#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"

namespace game {

using engine::preferences;

namespace {

constexpr const char* gold_key = stored_numbers::gold;
constexpr const char* old_gold_key = "qv_dorvu_gold";
constexpr int old_gold_wrapped_below = -1'000'000;
constexpr std::size_t longest_plain = 8, longest_with_unit = 51, unit_digits = 4;

/// An older version kept the gold in 32 bits, which wrapped round for the richest players.
void move_old_gold() {
    // Runs at most once per store: gold under the new key wins, and the old key goes only after
    // its value has been moved. An old -500 becomes 0, and 1234 stays 1234.
    if (!preferences().has(old_gold_key) || preferences().has(gold_key))
        return;
    const int old = preferences().get_int(old_gold_key);
    preferences().set(gold_key, old < old_gold_wrapped_below ? "2300000000" : std::to_string(std::max(old, 0)));
    preferences().remove(old_gold_key);
}

// Digits are cut, not rounded. "123456789" has 9 digits, so `unit` is 8 / 4 = 2 and `head` is 1,
// giving "1.23" and unit 2; "1200000000" gives "12" and unit 2, without decimals. The longest
// number with a unit, 51 digits, needs entry 12 of the unit list.
std::string gold_text(const std::string& digits) {
    if (digits.size() <= longest_plain)
        return digits;
    if (digits.size() > longest_with_unit)
        return fmt::format("{}.{}✖10^{}", digits[0], digits.substr(1, 2), digits.size() - 1);
    const std::size_t unit = (digits.size() - 1) / unit_digits;
    const std::size_t head = digits.size() - unit * unit_digits;
    const std::string decimals = digits.substr(head, 2);
    return fmt::format("{}{}{}", digits.substr(0, head), decimals == "00" ? "" : "." + decimals,
                       Tuning::list_strGoldUnit[static_cast<int>(unit)]);
}

} // namespace

// A change of 0 gives the balance as text. Otherwise the answer is a status: "-1" when the balance
// would fall below zero, with nothing stored, or "0". With `bNeedSave` false it only tests whether
// the change is possible.
std::string GameManager::myGold(long long nChangeCount, bool bNeedSave) {
    move_old_gold();
    const StoredBig gold(gold_key, "50000");
    if (nChangeCount == 0)
        return gold_text(gold.get().get_str());
    log::info("strGold is {}", gold.get().get_str());
    const BigInt changed = gold.get() + static_cast<long>(nChangeCount);
    if (changed < 0)
        return "-1";
    log::info("End myGold is {}", changed.get_str());
    if (bNeedSave) {
        gold = changed;
        hooks.currencies_changed.emit();
    }
    return "0";
}

// Gives the formatted balance after the change; 0 just reads it.
std::string GameManager::myBill(int getValue) {
    const StoredBig& bill = DefineData::Ins()->GetSuperMoney;
    if (getValue != 0)
        bill += getValue;
    return DefineData::FormatNumber(bill.get());
}

// An amount equal to the balance is enough.
bool GameManager::CheckBillIsEnough(const std::string& strBill) const {
    return DefineData::Ins()->GetSuperMoney.get() >= BigInt(strBill, 10);
}

void GameManager::SetBillPlus(const std::string& strBill, bool bIsPlus) {
    DefineData::Ins()->GetSuperMoney += BigInt(strBill, 10) * (bIsPlus ? 1 : -1);
}

} // namespace game
