#pragma once

#include "engine/core/log.hpp"

#include <algorithm>
#include <vector>

namespace test {

/// Everything that is logged while it lives, at any level.
class Logged {
public:
    std::vector<std::string> lines;

    /// How many lines hold that text.
    long count(std::string_view text) const {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

private:
    engine::log::Listener listener_{[this](engine::log::Level, std::string_view line) { lines.emplace_back(line); }};
};

} // namespace test
