/*
 * Splits, trims and lowers text, and converts between UTF-8 and code points. Decoding and checking
 * share one reader, which uses up at least one byte per call, so their loops end; decoding
 * replaces a bad sequence, checking stops at it.
 */
#include "engine/core/strings.hpp"

#include <bit>

namespace engine {

namespace {

constexpr std::string_view white_space = " \t\r\n";
constexpr char32_t replacement_character = 0xFFFD;

/// Takes one character off the front of `text`; none for bytes that are not UTF-8.
std::optional<char32_t> take_character(std::string_view& text) {
    // Indexed by the length in bytes. A smaller code is an overlong form and is refused, such as
    // C0 80 for zero.
    constexpr char32_t least_of_length[] = {0, 0, 0x80, 0x800, 0x10000};
    // The text must not be empty here; both callers check that.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a longer character. A
    // single one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return std::nullopt;
    // Keeps the lead's own bits. For C3 A9 the mask is 1F, which leaves 3, and the loop makes that
    // E9.
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks a sequence stays in the text and is read next as a start of its
        // own: C3 41 gives one failure, then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (text.front() & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < least_of_length[length] || code > 0x10FFFF || surrogate)
        return std::nullopt;
    return code;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is added even when empty, so "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    for (auto start = text.find_first_not_of(white_space); start != text.npos;) {
        // For a last word with nothing after it this is `npos`: `substr` then takes the rest, and
        // the next search finds nothing, which ends the loop.
        const auto end = text.find_first_of(white_space, start);
        found.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(white_space, end);
    }
    return found;
}

std::string_view trimmed(std::string_view text) {
    const auto start = text.find_first_not_of(white_space);
    return start == text.npos ? std::string_view{} : text.substr(start, text.find_last_not_of(white_space) + 1 - start);
}

std::string lower_case(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lowered;
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty())
        decoded += take_character(text).value_or(replacement_character);
    return decoded;
}

bool is_utf8(std::string_view text) {
    while (!text.empty())
        if (!take_character(text))
            return false;
    return true;
}

std::string encode_utf8(std::u32string_view text) {
    constexpr unsigned lead_marks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        // Each comparison that holds adds a byte: U+00E9 has one follower and becomes C3 A9.
        const int followers = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        encoded += static_cast<char>(lead_marks[followers] | code >> (6 * followers));
        for (int i = followers - 1; i >= 0; --i)
            encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return encoded;
}

} // namespace engine
