#pragma once

#include "engine/core/colour.hpp"
#include "engine/core/math.hpp"
#include "engine/templates/template.hpp"

#include <initializer_list>

namespace engine {

/// The attributes of one template element, as its behaviours read them. A bad value throws a `TemplateError`.
class Attributes {
public:
    explicit Attributes(const TemplateNode& node);

    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::string text(std::string_view name, std::string_view otherwise = {}) const;
    std::vector<std::string> words(std::string_view name) const;
    bool flag(std::string_view name, bool otherwise = false) const;
    int integer(std::string_view name, int otherwise = 0) const;
    float number(std::string_view name, float otherwise = 0) const;
    std::vector<float> numbers(std::string_view name) const;
    /// One number stands for both.
    Vec2 pair(std::string_view name, Vec2 otherwise = Vec2(0)) const;
    /// Numbers that are left out keep those of `otherwise`.
    Vec3 triple(std::string_view name, Vec3 otherwise = Vec3(0)) const;
    Edges edges(std::string_view name) const;
    /// A point name such as "top-left", or two fractions.
    Vec2 point(std::string_view name, Vec2 otherwise = Vec2(0.5f)) const;
    Colour colour(std::string_view name, Colour otherwise = {}) const;
    std::vector<Colour> colours(std::string_view name) const;

    /// The enumerator at the position of the value among `names`; the first when the attribute is absent.
    template <class Enumeration>
    Enumeration choice(std::string_view name, std::initializer_list<std::string_view> names) const {
        return static_cast<Enumeration>(position_among(name, names));
    }

    [[noreturn]] void fail(std::string_view name, std::string_view why) const;
    /// Refuses the element itself, wherever it stands.
    [[noreturn]] void refuse(std::string_view why) const;
    /// Fails on an attribute that nothing has read.
    void reject_unread() const;

private:
    const std::string* find(std::string_view name) const;
    int position_among(std::string_view name, std::initializer_list<std::string_view> names) const;

    const TemplateNode& node_;
    mutable std::vector<bool> read_;
};

} // namespace engine
