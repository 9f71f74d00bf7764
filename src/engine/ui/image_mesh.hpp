#pragma once

#include "engine/ui/image.hpp"

namespace engine::ui {

/// The triangles that show an image in a rectangle, by its fit, its fill and its sprite's slices.
std::vector<Vertex> image_mesh(const Image& image, Rect rect);

} // namespace engine::ui
