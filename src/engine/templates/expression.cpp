/*
 * Replaces each braced piece of a text with a variable's value or the result of arithmetic.
 * evaluate() hands back a lone variable's text unchanged and gives anything else to a Calculator,
 * whose methods call one another and consume the expression from the front. Errors leave as
 * std::invalid_argument, to which with_values() in expand.cpp adds the place in the template.
 */
#include "engine/templates/expression.hpp"

#include "engine/core/strings.hpp"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;
constexpr double precision = 1e6;

/// Works out arithmetic by recursive descent; each function reads one level of precedence.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : whole_(text), rest_(text), variables_(variables) {}

    double result() {
        const double value = comparison();
        // Catches leftovers such as a second number, and results such as 1 / 0.
        if (!trimmed(rest_).empty() || !std::isfinite(value))
            fail("cannot be worked out");
        return value;
    }

private:
    // Gives 1 or 0 for a comparison and reads at most one: "1 < 2 < 3" leaves "< 3" over, and
    // result() refuses it.
    double comparison() {
        const double left = sum();
        if (take("=="))
            return left == sum();
        if (take("!="))
            return left != sum();
        // The longer symbols are tried before "<" and ">", which would otherwise match first and
        // leave the "=" behind.
        if (take("<="))
            return left <= sum();
        if (take(">="))
            return left >= sum();
        if (take("<"))
            return left < sum();
        return take(">") ? left > sum() : left;
    }

    double sum() {
        for (double value = product();;) {
            if (take("+"))
                value += product();
            else if (take("-"))
                value -= product();
            else
                return value;
        }
    }

    // Works from left to right, with "//" tried before "/". Floor division rounds down, so -7 // 2
    // is -4, while % keeps the sign of the left side, so -7 % 3 is -1.
    double product() {
        for (double value = factor();;) {
            if (take("*"))
                value *= factor();
            else if (take("//"))
                value = std::floor(value / factor());
            else if (take("/"))
                value /= factor();
            else if (take("%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (take("-"))
            return -factor();
        if (take("(")) {
            const double value = comparison();
            if (!take(")"))
                fail("lacks a closing bracket");
            return value;
        }
        // The calls to take() above have trimmed leading spaces even without a match; otherwise
        // the word would come out empty.
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/%()<>=!"));
        rest_.remove_prefix(word.size());
        // Angles are in degrees, and the cosine is the sine 90 degrees on. Only one factor is
        // read, so "sin 30 * 2" is 1.
        if (word == "sin" || word == "cos")
            return std::sin((factor() + (word == "cos" ? 90 : 0)) * radians_per_degree);
        const auto variable = variables_.find(word);
        const auto value = parse_number<double>(variable == variables_.end() ? word : variable->second);
        if (!value)
            fail(fmt::format("uses '{}', which is no number or known name", word));
        return *value;
    }

    bool take(std::string_view symbol) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(symbol))
            return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    [[noreturn]] void fail(std::string_view why) const {
        throw std::invalid_argument(fmt::format("{{{}}} {}", whole_, why));
    }

    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
};

std::string evaluate(std::string_view expression, const Variables& variables) {
    // Looked up whole first, so that text which is no number passes through and keeps its exact
    // form.
    if (const auto variable = variables.find(trimmed(expression)); variable != variables.end())
        return variable->second;
    // Rounds to six places, so 0.1 + 0.2 gives 0.3; adding 0.0 turns a negative zero into a plain
    // one.
    return fmt::format("{}", std::round(Calculator(expression, variables).result() * precision) / precision + 0.0);
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos)
            throw std::invalid_argument("a brace is never closed");
        result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), variables));
        // Moves past the value just inserted, so braces inside a variable's text are not worked
        // out again.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace engine
