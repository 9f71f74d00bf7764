/*
 * Checks the player's money from storage to screen: gold kept as decimal text and changed through
 * myGold, counters and prices at their limits, and the wording of amounts. The tests set stored
 * preferences or state directly and read back through the game's own calls. Gold can outgrow the
 * built-in integers, so its expected values are worked out in BigInt.
 */
#include "engine/storage/preferences.hpp"
#include "game/state/define_data.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"
#include "game/state/language_manager.hpp"
#include "support/bare_game.hpp"
#include "support/logged.hpp"

namespace {

using namespace game;
using engine::preferences;
using Money = test::BareGame;

constexpr const char* gold_key = "qv_dorvu_gold_str";

BigInt ten_to(unsigned long power) {
    BigInt result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, power);
    return result;
}

/// The counter's text, worked out by division where the game cuts digits.
std::string counter_text(const BigInt& gold) {
    // Cuts and does not round: for 123456789 and power 8 it gives 123, which is written as 1.23.
    // Multiplying before dividing is what keeps the two decimals.
    const auto hundredths_of = [&](unsigned long power) { return BigInt(gold * 100 / ten_to(power)).get_si(); };
    if (gold < ten_to(8))
        return gold.get_str();
    // Looks for the power with 10^power <= gold < 10^(power + 1), so the part before the point has
    // one digit. 10^52 gives "1.00✖10^52".
    for (unsigned long power = 51; gold >= ten_to(51); ++power)
        if (gold < ten_to(power + 1))
            return fmt::format("{}.{:02}✖10^{}", hundredths_of(power) / 100, hundredths_of(power) % 100, power);
    // The texts are compared exactly, so the space after 垓 is part of what is expected.
    constexpr std::array units{"亿", "兆", "京", "垓 ", "秭", "穰", "沟", "涧", "正", "载", "极"};
    std::size_t unit = 0;
    // A unit covers four digits: the first runs from 10^8 to below 10^12, the next from 10^12.
    // Gold of 10^51 and more has returned above, so the index stops at 10, the last unit.
    while (gold >= ten_to(12 + 4 * unit))
        ++unit;
    const long value = hundredths_of(8 + 4 * unit);
    // A whole number of units is written without decimals, so 500000000 is "5亿" and not "5.00亿".
    return value % 100 == 0 ? fmt::format("{}{}", value / 100, units.at(unit))
                            : fmt::format("{}.{:02}{}", value / 100, value % 100, units.at(unit));
}

/// Rich in noughts and nines, which is where carries and left-out decimals are.
std::string random_digits(std::mt19937& random, int count) {
    // The first digit is never nought, so the number really has as many digits as asked for.
    std::string digits(1, "123456789"[random() % 9]);
    while (std::ssize(digits) < count)
        digits += "0000009999912345678"[random() % 19];
    return digits;
}

// The seed is fixed, so a failure comes back on the next run. Gold has 1 to 60 digits, which
// reaches all three forms of the counter. The change has at most 18 digits and so fits in a 64-bit
// long, and it is never 0, which would ask for the balance instead.
TEST_F(Money, GoldAndItsTextAreExactAtEverySize) {
    std::mt19937 random(1);
    for (int round = 0; round < 6000 && !HasFailure(); ++round) {
        const BigInt gold(random_digits(random, 1 + round % 60));
        const long change =
            std::stol(random_digits(random, 1 + static_cast<int>(random() % 18))) * (random() % 2 ? 1 : -1);
        SCOPED_TRACE(fmt::format("{} {:+}", gold.get_str(), change));
        const BigInt sum = gold + change;
        preferences().set(gold_key, gold.get_str());
        // With false the change is just tried: "-1" says that it would overdraw, and the next line
        // must still find the old gold. With true it is made, or refused with the stored gold left
        // alone.
        EXPECT_EQ(state().myGold(change, false), sum < 0 ? "-1" : "0");
        EXPECT_EQ(state().myGold(0, true), counter_text(gold));
        EXPECT_EQ(state().myGold(change, true), sum < 0 ? "-1" : "0");
        EXPECT_EQ(preferences().get_string(gold_key), (sum < 0 ? gold : sum).get_str());
    }
}

TEST_F(Money, TheGoldOfAnOlderVersionIsMovedOnceEvenByAChange) {
    // The change of 1 is added after the move. Old gold from -1 down to -1,000,000 counts as none,
    // while anything lower, tried here with -1,000,001, becomes 2,300,000,000.
    const std::pair<int, const char*> cases[]{{8000, "8001"}, {-1, "1"}, {-1'000'000, "1"}, {-1'000'001, "2300000001"}};
    for (const auto& [old, moved] : cases) {
        preferences().remove(gold_key);
        preferences().set("qv_dorvu_gold", old);
        state().myGold(1, true);
        EXPECT_EQ(preferences().get_string(gold_key), moved);
        EXPECT_FALSE(preferences().has("qv_dorvu_gold"));
    }
}

// None of these may be read in part, such as 12 from "12 500". The three keys have three different
// types, and each logs one line and falls back to its own default.
TEST_F(Money, AStoredTextThatDoesNotParseIsLoggedAndReadsAsItsDefault) {
    for (const char* junk : {"", "12 500", "0x10", "1,5", "nan"}) {
        const test::Logged logged;
        for (const char* key : {gold_key, "StorageMax", "PlayerRoomTime"})
            preferences().set(key, junk);
        EXPECT_EQ(state().myGold(0, false), "50000");
        EXPECT_EQ(DefineData::Ins()->StorageMax.get(), 40000);
        EXPECT_EQ(DefineData::Ins()->PlayerRoomTime.get(), 0.3f);
        EXPECT_EQ(logged.count("cannot be read"), 3) << junk;
    }
}

TEST_F(Money, CountersSaturate) {
    // The second round adds to counters that are already at their limit, where plain int
    // arithmetic would overflow.
    for (int twice = 0; twice < 2; ++twice) {
        grant(AwardType::diamond, INT_MAX);
        grant(AwardType::ticket, INT_MIN);
        grant(AwardType::exp, INT_MAX);
    }
    EXPECT_EQ(state().myDiamond, INT_MAX);
    EXPECT_EQ(state().myTicket, 0);
    EXPECT_EQ(state().m_nMyAccountLevel, 14);
}

TEST_F(Money, APriceIsPaidInItsOwnCurrencyOrNotAtAll) {
    const auto purse = [] {
        return fmt::format("{} {} {}", state().myGold(0, false), state().myDiamond.get(),
                           DefineData::Ins()->GetSuperMoney.get().get_str());
    };
    using enum ItemPriceType;
    // The rows run in order on one purse, which starts with 50000 gold, 10 diamonds and 50000 of
    // the bill money. One more than the balance is refused and takes nothing, while the exact
    // balance is paid down to 0. The last price is words, not a number, and cannot be paid.
    const std::tuple<Price, bool, const char*> purchases[]{
        {{Gold, "50001"}, false, "50000 10 50000"}, {{Gold, "50000"}, true, "0 10 50000"},
        {{Gold, "0"}, true, "0 10 50000"},          {{Diamond, "11"}, false, "0 10 50000"},
        {{Diamond, "10"}, true, "0 0 50000"},       {{Bill, "50001"}, false, "0 0 50000"},
        {{Bill, "50000"}, true, "0 0 0"},           {{RankReward, "Won by rank"}, false, "0 0 0"}};
    for (const auto& [price, paid, left] : purchases) {
        EXPECT_EQ(price.pay(), paid) << price.amount;
        EXPECT_EQ(purse(), left);
    }
}

TEST_F(Money, BillIsWrittenInTheUnitsOfTheLanguage) {
    // Here the decimals are rounded, not cut: 123456 is 12.3456 units of 10,000 and reads 12.35.
    // The last amount is 123456789012345678901.96 units of 10^9, which carries into the whole part
    // as ...902.0 and has more digits than a double can hold.
    const std::tuple<int, const char*, const char*, const char*> cases[]{
        {LanguageSetting::Simplified, "9999", "9999", nullptr},
        {LanguageSetting::Simplified, "123456", "12.35", "100315"},
        {LanguageSetting::Traditional, "250000000", "2.5", "100316"},
        {LanguageSetting::English, "250000000", "25000.00", "100315"},
        {LanguageSetting::English, "123456789012345678901960000000", "123456789012345678902.0", "100367"}};
    for (const auto& [language, amount, number, unit] : cases) {
        state().m_nLanguage = language;
        EXPECT_EQ(DefineData::FormatNumber(BigInt(amount)), number + (unit ? text_of(unit) : ""));
    }
}

} // namespace
