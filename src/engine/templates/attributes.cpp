/*
 * Turns the attribute strings of one template node into typed values. Lookups go through find(),
 * which marks what was asked for; the numeric and colour readers then split the text into words
 * and parse each one. reject_unread() relies on those marks, so it has to come after all the
 * lookups. Errors are thrown with the node's place and tag, and the node is held by reference, so
 * it must outlive this object.
 */
#include "engine/templates/attributes.hpp"

#include "engine/core/strings.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

// Starts in the middle, and each word sets one axis: "top-left" gives (0, 1) and "top" gives (0.5,
// 1). An unknown word gives none, which sends point() on to read numbers.
std::optional<Vec2> named_point(std::string_view name) {
    Vec2 point{0.5f};
    for (const std::string& word : split(name, '-')) {
        if (word == "left" || word == "right")
            point.x = word == "right";
        else if (word == "bottom" || word == "top")
            point.y = word == "top";
        else if (word != "centre")
            return std::nullopt;
    }
    return point;
}

} // namespace

Attributes::Attributes(const TemplateNode& node) : node_(node), read_(node.attributes.size()) {}

// Goes on after a match, so that the last attribute whose trait holds wins and every one of that
// name is marked.
const std::string* Attributes::find(std::string_view name) const {
    const std::string* found = nullptr;
    for (std::size_t i = 0; i < read_.size(); ++i) {
        const TemplateAttribute& attribute = node_.attributes[i];
        if (attribute.name != name)
            continue;
        // Marked before the trait is looked at, so that an attribute its trait holds back is not
        // taken for an unknown one.
        read_[i] = true;
        if (attribute.trait.empty() || has_trait(attribute.trait))
            found = &attribute.value;
    }
    return found;
}

std::string Attributes::text(std::string_view name, std::string_view otherwise) const {
    const std::string* value = find(name);
    return value ? *value : std::string(otherwise);
}

std::vector<std::string> Attributes::words(std::string_view name) const {
    return engine::words(text(name));
}

bool Attributes::flag(std::string_view name, bool otherwise) const {
    // True values stand at odd positions: "1" is at 3, and 3 % 2 is 1, while "0" is at 2 and gives
    // 0.
    return has(name) ? position_among(name, {"false", "true", "0", "1"}) % 2 == 1 : otherwise;
}

int Attributes::integer(std::string_view name, int otherwise) const {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return has(name) ? static_cast<int>(std::lround(number(name))) : otherwise;
}

float Attributes::number(std::string_view name, float otherwise) const {
    const std::vector<float> given = numbers(name);
    if (given.size() > 1)
        fail(name, "takes one number");
    return given.empty() ? otherwise : given[0];
}

std::vector<float> Attributes::numbers(std::string_view name) const {
    std::vector<float> given;
    for (const std::string& word : words(name)) {
        const auto value = parse_number<double>(word);
        if (!value)
            fail(name, fmt::format("has '{}' where a number belongs", word));
        given.push_back(static_cast<float>(*value));
    }
    return given;
}

Vec2 Attributes::pair(std::string_view name, Vec2 otherwise) const {
    const std::vector<float> given = numbers(name);
    if (given.size() > 2)
        fail(name, "takes one or two numbers");
    return given.empty() ? otherwise : Vec2(given.front(), given.back());
}

Vec3 Attributes::triple(std::string_view name, Vec3 otherwise) const {
    const std::vector<float> given = numbers(name);
    if (given.size() > 3)
        fail(name, "takes up to three numbers");
    // Writes over x, y and z in turn, which needs them to lie side by side; the check above keeps
    // it within three. "1 2" over (0, 0, 5) gives (1, 2, 5).
    std::ranges::copy(given, &otherwise.x);
    return otherwise;
}

Edges Attributes::edges(std::string_view name) const {
    const std::vector<float> given = numbers(name);
    if (given.empty())
        return {};
    // One, two and four divide 4; three leaves 1, and five or more leave 4. An empty list has to
    // return before this, as it would divide by zero.
    if (4 % given.size() != 0)
        fail(name, "takes one, two or four numbers");
    // The index wraps round, so "3 8" gives 3, 8, 3, 8 and a single number fills all four.
    return {given[0], given[1 % given.size()], given[2 % given.size()], given[3 % given.size()]};
}

Vec2 Attributes::point(std::string_view name, Vec2 otherwise) const {
    const auto named = named_point(text(name));
    return named ? *named : pair(name, otherwise);
}

Colour Attributes::colour(std::string_view name, Colour otherwise) const {
    const std::vector<Colour> given = colours(name);
    return given.empty() ? otherwise : given.front();
}

std::vector<Colour> Attributes::colours(std::string_view name) const {
    std::vector<Colour> given;
    for (const std::string& word : words(name)) {
        const auto value = Colour::parse(word);
        if (!value)
            fail(name, fmt::format("has '{}' where a colour such as #FFD15C belongs", word));
        given.push_back(*value);
    }
    return given;
}

int Attributes::position_among(std::string_view name, std::initializer_list<std::string_view> names) const {
    // An absent attribute reads as the first name and so gives 0. choice() casts this position, so
    // its names must stand in the order of the enumerators, counted from 0.
    const auto found = std::ranges::find(names, text(name, *names.begin()));
    if (found == names.end())
        fail(name, fmt::format("must be one of: {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void Attributes::fail(std::string_view name, std::string_view why) const {
    throw TemplateError(node_.where, fmt::format("'{}' of <{}> {}", name, node_.tag, why));
}

void Attributes::refuse(std::string_view why) const {
    throw TemplateError(node_.where, fmt::format("<{}> {}", node_.tag, why));
}

void Attributes::reject_unread() const {
    for (std::size_t i = 0; i < read_.size(); ++i)
        if (!read_[i] && !node_.attributes[i].styled)
            fail(node_.attributes[i].name, "is not known here: see docs/templates.md");
}

} // namespace engine
