/*
 * Keeps large amounts as decimal text and words them for counters, limits how often the rating
 * prompt is asked for, and turns numeric room-art codes into resource paths. StoredBig checks its
 * text on reading and clamps it on writing, so what it writes passes its own check. Init clears
 * the daily count that ShowComment tests and raises. RoomArtCode packs room, part and level into
 * decimal digits, and LoadTexturestr splits them again.
 */
#include "game/state/define_data.hpp"

#include "engine/core/clock.hpp"
#include "framework/game_model.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"

namespace game {

REGISTER_BEHAVIOUR(DefineData);

namespace {

constexpr int first_room_name = 100177;
constexpr Table<int, DefineData::room_count> companion_rigs{{5, 4, 9, 8, 1, 6, 3, 10, 2, 7}};
constexpr Table<const char*, 4> art_folders{{"Buddy", "GolfClub", "RoomBg", "RoomTable"}};
constexpr Table<const char*, 4> teasers{{"bg", "qiugan", "qiuzhuo", "ren"}};
constexpr int first_teaser_code = 20011;

/// Rounds halves up, exactly and at any size.
std::string in_units(const BigInt& amount, int unit, int decimals) {
    // For 123456 in units of 10000 with two decimals the step is 100, (123456 + 50) / 100 is 1235,
    // and the result is 12.35. The amount must be at least one unit, so that a digit is left
    // before the point.
    const int step = unit / (decimals == 1 ? 10 : 100);
    std::string digits = BigInt((amount + step / 2) / step).get_str();
    return digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
}

} // namespace

BigInt StoredBig::get() const {
    const std::string text = text_.get();
    // The text is checked first because mpz_class throws on one that is no number. Base 10 is
    // explicit, since by default a leading 0 means octal.
    return BigInt(readable(text) ? text : text_.reset_unreadable(), 10);
}

bool StoredBig::readable(std::string_view text) {
    return !text.empty() && text.size() <= digits && text.find_first_not_of("0123456789") == text.npos;
}

const StoredBig& StoredBig::operator=(const BigInt& value) const {
    const std::string written = value < 0 ? "0" : value.get_str();
    text_ = written.size() <= digits ? written : std::string(digits, '9');
    return *this;
}

void DefineData::Init() {
    const StoredText last_reset("LastResetDate");
    if (const std::string today = engine::wall_clock().now().date_text(); last_reset.get() != today) {
        IsTodayComment = 0;
        last_reset = today;
    }
    NameList.clear();
    for (int room = 0; room < room_count; ++room)
        NameList.push_back(text_of(first_room_name + room));
}

void DefineData::ShowComment() {
    const StoredInt days("ConsecutiveCommentDays");
    if (isCommentSuccess != 0 || !state().hooks.rating_prompt_due.heard())
        return;
    if (IsTodayComment >= Billiard::GameModel::MaxCommentsPerDay)
        return log::info("今天的评论次数已达到最大限制。今天不再显示评论。");
    if (days >= Billiard::GameModel::MaxConsecutiveDays)
        return log::info("已达到最大连续评论天数。暂时不再显示评论。");
    state().hooks.rating_prompt_due.emit();
    // Only the day's first prompt raises the day count, so it counts days and not prompts.
    if ((IsTodayComment += 1) == 1)
        days += 1;
}

std::string DefineData::FormatNumber(const BigInt& amount) {
    const bool chinese = LanguageManager::GetMylangeuageData().starts_with("CN");
    const int large_unit = chinese ? 100'000'000 : 1'000'000'000;
    constexpr int small_unit = 10'000;
    if (amount >= large_unit)
        return in_units(amount, large_unit, 1) + text_of(chinese ? "100316" : "100367");
    return amount >= small_unit ? in_units(amount, small_unit, 2) + text_of("100315") : amount.get_str();
}

int DefineData::RoomArtCode(int room, RoomArt part, int level) {
    // Room 3, CueRack, level 5 gives 3000 + 20 + 3 = 3023, as the level is capped at 3.
    return room * 1000 + static_cast<int>(part) * 10 + std::min(level, levels_per_room);
}

std::string DefineData::LoadTexturestr(int key) {
    if (key >= first_teaser_code && key < first_teaser_code + teasers.size())
        return fmt::format("BallRoom/NextUpLevelUI/{}", teasers[key - first_teaser_code]);
    // Matched as text, because room 10 is 300010 and not 30010. Split by digits, 30001 would be
    // room 30 and be turned away below.
    for (int room = 1; room <= room_count; ++room)
        if (std::to_string(key) == fmt::format("3000{}", room))
            return fmt::format("BallRoom/Scalepicture/{}", room);
    const int room = key / 1000, part = key % 1000 / 10, level = key % 10;
    if (room < 1 || room > room_count || part < 1 || part > art_folders.size() || level < 1 || level > levels_per_room)
        return {};
    const bool companion = static_cast<RoomArt>(part) == RoomArt::Companion;
    return fmt::format("BallRoom/UpLevel/{}/{}/{}/{}", room, art_folders[part - 1], level,
                       companion ? fmt::format("{}_SkeletonData", companion_rigs[room - 1]) : std::to_string(level));
}

} // namespace game
