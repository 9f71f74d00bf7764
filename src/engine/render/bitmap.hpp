#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <vector>

namespace engine {

/// A size or a place in pixels.
using Pixels = glm::ivec2;

/// A picture in memory: red, green, blue and opacity, top row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(Pixels size) : size(size), pixels(static_cast<std::size_t>(size.x * size.y)) {}

    /// Reads a PNG or WebP file at its size, and throws when it cannot.
    static Bitmap load(const std::filesystem::path& file);
    void save_png(const std::filesystem::path& file) const;

    void premultiply();
    /// To a size no larger, in steps of at most half, so that every pixel counts.
    Bitmap shrunk(Pixels into) const;
    static Pixels halved_size(Pixels size) { return (size + 1) / 2; }
    Pixel at(int x, int row) const {
        return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)];
    }

    Pixels size{0};
    std::vector<Pixel> pixels;
};

} // namespace engine
