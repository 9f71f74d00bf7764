/*
 * Goes through a text once and gives each character the style in force at its place. A tag between
 * angle brackets changes the open styles and yields no character; a bracket that starts no
 * readable tag comes out as text. Closing a colour or size uncovers the one that it had replaced.
 */
#include "engine/render/rich_text.hpp"

#include "engine/core/strings.hpp"
#include "engine/render/text_layout.hpp"

namespace engine {

namespace {

constexpr std::size_t longest_tag = 24; // characters
constexpr float greatest_size = 500;    // canvas units

std::optional<Colour> colour_named(std::string_view name) {
    constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"red", "#F00"},       {"green", "#008000"}, {"blue", "#00F"}, {"yellow", "#FF0"},
        {"orange", "#FFA500"}, {"white", "#FFF"},    {"black", "#000"}};
    for (const auto& [known, hex] : names)
        if (name == known)
            return Colour::parse(hex);
    return Colour::parse(name);
}

/// The tags that are open at a place in a text.
class OpenTags {
public:
    /// False when what stood between the brackets is no tag.
    bool read(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Counts depth, so bold lasts until the outermost tag closes. A stray closing tag
            // stops at 0 and does not cancel the next opening one.
            bold_ = std::max(bold_ + (tag == "b" ? 1 : -1), 0);
            return true;
        }
        if (tag.starts_with("color="))
            return open(colours_, colour_named(value_of(tag)));
        if (tag.starts_with("size=")) {
            const auto size = parse_number<float>(value_of(tag));
            // An empty optional compares less than 0, so a size that is no number fails here and
            // its tag stays text.
            return size > 0.f && size <= greatest_size && open(sizes_, size);
        }
        return tag == "/color" ? close(colours_) : tag == "/size" && close(sizes_);
    }

    StyledCharacter style(char32_t code) const { return {code, colours_.back(), sizes_.back(), bold_ > 0}; }

private:
    static std::string_view value_of(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    template <class Value>
    static bool open(std::vector<Value>& stack, const Value& value) {
        if (value)
            stack.push_back(value);
        return value.has_value();
    }

    template <class Value>
    static bool close(std::vector<Value>& stack) {
        // The bottom entry is never removed, so `style` can read the top at any time. A stray
        // closing tag is still swallowed.
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    std::vector<std::optional<Colour>> colours_{std::nullopt};
    std::vector<std::optional<float>> sizes_{std::nullopt};
    int bold_ = 0;
};

} // namespace

std::vector<StyledCharacter> styled_characters(std::string_view text, bool rich) {
    const std::u32string codes = decode_utf8(text);
    std::vector<StyledCharacter> characters;
    OpenTags tags;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (rich && codes[i] == U'<') {
            // The closing bracket has to be among these 24 characters, which leaves at most 23 for
            // the tag itself.
            const auto rest = std::u32string_view(codes).substr(i + 1, longest_tag);
            const std::size_t length = rest.find(U'>');
            if (length != rest.npos && tags.read(lower_case(encode_utf8(rest.substr(0, length))))) {
                // Lands on the closing bracket, which the loop then steps past: for a one-letter
                // tag at 0, `i` becomes 2, then 3.
                i += length + 1;
                continue;
            }
        }
        characters.push_back(tags.style(codes[i]));
    }
    return characters;
}

std::string without_tags(std::string_view text) {
    std::u32string codes;
    for (const StyledCharacter& character : styled_characters(text, true))
        codes += character.code;
    return encode_utf8(codes);
}

} // namespace engine
