#pragma once

#include <string>
#include <vector>

namespace driver {

/// What is wrong with the screen as it stands: texts that do not fit or cannot be drawn, and controls out of reach.
std::vector<std::string> screen_problems();

} // namespace driver
