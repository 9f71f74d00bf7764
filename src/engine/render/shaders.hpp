#pragma once

#include <string>

namespace engine {

/// The ways in which a triangle is coloured. All give premultiplied colours.
enum class Shader { Flat, Picture, GreyPicture, Ball, Copy };

std::string vertex_source();
/// Whether the software rasteriser can fill an upright rectangle of the program on its faster path: it only multiplies
/// a texture by its varyings.
constexpr bool fills_rectangles_fast(Shader shader) {
    return shader == Shader::Flat || shader == Shader::Picture || shader == Shader::Copy;
}
/// Where `fills_rectangles_fast`, the software rasteriser may take its path for upright rectangles, which it compiles
/// for each program beside the general one.
std::string fragment_source(Shader shader, bool fills_rectangles_fast = true);

} // namespace engine
