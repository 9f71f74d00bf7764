#include "engine/render/sprite_copies.hpp"

#include "engine/render/gl.hpp"

#include <cmath>
#include <numbers>

namespace engine::sprite_copies {

namespace {

/// A copy is drawn while it has a texel for each pixel of the screen, give or take a rounding.
constexpr float least_texels_per_pixel = 0.99f;
/// The skin is unrolled around the ball, and drawn twice as finely as that.
constexpr float skin_samples_per_pixel = 2;

} // namespace

Pixels size(Pixels file, std::size_t level) {
    if (level == 0)
        return file;
    // A ball that rolled into a copy whose sides are powers of two would wait for a new variant of its program.
    const float scale = std::exp2(-0.5f * static_cast<float>(level));
    return gl::odd_sides(Pixels(glm::round(Vec2(file) * scale)));
}

std::size_t level(Pixels file, Vec2 pixels) {
    std::size_t level = 0;
    while (level + 1 < most &&
           glm::all(glm::greaterThanEqual(Vec2(size(file, level + 1)), pixels * least_texels_per_pixel)))
        ++level;
    return level;
}

Pixels fitting(Pixels file, Vec2 pixels) {
    return size(file, level(file, pixels));
}

std::optional<Shown> shown(const DrawMesh& mesh, Vec2 scale) {
    if (!mesh.sprite || mesh.triangles.size() < 3)
        return std::nullopt;
    const Vec2 covered = mesh.sprite->covered.size();
    const Vertex &a = mesh.triangles[0], &b = mesh.triangles[1], &c = mesh.triangles[2];
    const glm::mat2 in_sprite(b.uv - a.uv, c.uv - a.uv);
    if (glm::determinant(in_sprite) == 0)
        return Shown{mesh.sprite, mesh.sprite->size * scale * covered};
    const glm::mat2 axes =
        glm::mat2((b.position - a.position) * scale, (c.position - a.position) * scale) * glm::inverse(in_sprite);
    return Shown{mesh.sprite, Vec2(glm::length(axes[0]), glm::length(axes[1])) * covered};
}

std::optional<Shown> shown(const DrawSphere& sphere, Vec2 scale) {
    if (!sphere.skin)
        return std::nullopt;
    const float radius = sphere.radius * scale.x;
    return Shown{sphere.skin, Vec2(2, 1) * std::numbers::pi_v<float> * radius * skin_samples_per_pixel};
}

std::optional<Shown> shown(const DrawCommand& command, Vec2 scale) {
    if (const auto* mesh = std::get_if<DrawMesh>(&command.shape))
        return shown(*mesh, scale);
    if (const auto* sphere = std::get_if<DrawSphere>(&command.shape))
        return shown(*sphere, scale);
    return std::nullopt;
}

} // namespace engine::sprite_copies
