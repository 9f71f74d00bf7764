/*
 * Checks date parsing and day arithmetic, digests, brace formatting and the choice of language
 * from a locale name. The tests are independent, except that the calendar one sets a time zone for
 * as long as it runs.
 */
#include "engine/core/clock.hpp"

#include "engine/core/device.hpp"
#include "engine/core/digest.hpp"
#include "engine/core/text_format.hpp"
#include "support/time_zone.hpp"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(DateTime, ReadsItsOwnTextsAndRefusesJunk) {
    EXPECT_EQ(DateTime::parse("2024-02-29 23:59:59")->text(), "2024-02-29 23:59:59");
    EXPECT_EQ(DateTime::parse("2024-12-31")->midnight(1).text(), "2025-01-01 00:00:00");
    // Several of these are near misses: a leap day in a common year, months and days without their
    // zero, hour 24, a trailing space.
    for (const char* junk : {"", "0", "2023-02-29", "2024-13-01", "2024-1-1", "2024-01-01 24:00:00",
                             "2024-01-01T10:00:00", "2024-01-01 10:00:00 ", "-024-01-01"})
        EXPECT_FALSE(DateTime::parse(junk)) << junk;
}

TEST(DateTime, CountsDaysOnTheCalendarHoweverLongTheyAre) {
    // The zone has to be in force before the dates are parsed, since the lengths of the days
    // depend on it.
    const test::TimeZone zone(test::TimeZone::with_summer_time);
    const DateTime short_day = *DateTime::parse("2025-03-30"), long_day = *DateTime::parse("2025-10-26");
    // This day has 23 hours and still counts as one. The long day has 25, so 24 hours after its
    // start it is 23:00 on the same date and the count is 0.
    EXPECT_EQ(short_day.midnight(1) - short_day, 23 * seconds_per_hour);
    EXPECT_EQ(short_day.midnight(1).days_since(short_day), 1);
    EXPECT_EQ((long_day + seconds_per_day).days_since(long_day), 0);
}

TEST(Digest, AgreesWithThePublishedValues) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_NE(slow_digest("abc", "one salt"), slow_digest("abc", "another"));
}

TEST(TextFormat, FillsInWhatItHasAndLeavesOtherBraces) {
    // Text that was filled in is not searched again: the "{0}" put in for {1} stays as it is. {2}
    // has no argument and is left too.
    EXPECT_EQ(format_text("{1}, {0}{0} {2} {x} {", 0.3f, "{0}"), "{0}, 0.30.3 {2} {x} {");
}

TEST(Device, TellsTheLanguageFromTheLocale) {
    using enum Device::Language;
    const std::pair<const char*, Device::Language> cases[]{
        {"zh_CN.UTF-8", SimplifiedChinese}, {"zh_SG", SimplifiedChinese}, {"zh_TW.UTF-8", TraditionalChinese},
        {"zh_HK", TraditionalChinese},      {"zh.UTF-8", Other},          {"fr_FR", Other},
        {"en_GB.UTF-8", English},           {"C.UTF-8", English},         {"", English}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Device::language_of(locale), language) << locale;
}

} // namespace
