#pragma once

#include "engine/render/draw_list.hpp"

#include <filesystem>

namespace engine {

/// Draws a frame with the game's own renderer, `width` by `height` pixels large. It needs no display.
void save_screenshot(const DrawList& list, int width, int height, const std::filesystem::path& png);

} // namespace engine
