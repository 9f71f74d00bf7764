#include "engine/render/bitmap.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Shares the bitmap's pixels.
Surface surface_of(const Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                               bitmap.size.y, 32, bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

Bitmap Bitmap::load(const std::filesystem::path& file) {
    const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!decoded)
        throw std::runtime_error(fmt::format("cannot read the picture {}: {}", file.string(), SDL_GetError()));
    Bitmap bitmap({decoded->w, decoded->h});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, surface_of(bitmap).get(), nullptr);
    return bitmap;
}

void Bitmap::save_png(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_of(*this).get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels)
        if (pixel.a != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel.a + 127) / 255);
}

Bitmap Bitmap::halved() const {
    Bitmap half(halved_size(size));
    SDL_SoftStretchLinear(surface_of(*this).get(), nullptr, surface_of(half).get(), nullptr);
    return half;
}

} // namespace engine
