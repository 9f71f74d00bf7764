#pragma once

#include <string>

namespace engine {

/// The ways in which a triangle is coloured. All give premultiplied colours.
enum class Shader { Flat, Picture, GreyPicture, Ball, Copy };

std::string vertex_source();
std::string fragment_source(Shader shader);

} // namespace engine
