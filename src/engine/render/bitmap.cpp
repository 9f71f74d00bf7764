/*
 * Loads, saves, premultiplies and shrinks pictures in memory. libpng writes the files and SDL does
 * the stretching, straight on the bitmaps' own pixels.
 */
#include "engine/render/bitmap.hpp"

#include "engine/render/picture_file.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <png.h>

#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Shares the bitmap's pixels.
Surface surface_of(const Bitmap& bitmap) {
    // SDL frees only its own header here, so the bitmap must outlive the surface and must not
    // reallocate its pixels meanwhile.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                               bitmap.size.y, 32, bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Smooth stretching samples every pixel down to half the size, no further.
Bitmap stretched(const Bitmap& bitmap, Pixels size) {
    Bitmap result(size);
    SDL_SoftStretchLinear(surface_of(bitmap).get(), nullptr, surface_of(result).get(), nullptr);
    return result;
}

} // namespace

Bitmap Bitmap::load(const std::filesystem::path& file) {
    const PictureFile picture(file);
    return picture.decode(picture.size(), false);
}

void Bitmap::save_png(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size.x);
    image.height = static_cast<png_uint_32>(size.y);
    // This format means colours not multiplied by opacity: a premultiplied bitmap would be saved
    // with its translucent pixels too dark.
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
}

// Adding 127 rounds to the nearest: 200 at opacity 128 gives 25727 / 255 = 100. A second call
// would darken translucent pixels again.
void Bitmap::premultiply() {
    for (Pixel& pixel : pixels)
        if (pixel.a != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel.a + 127) / 255);
}

// Each side halves until it meets its target, then stays: 100 x 30 into 20 x 20 goes through 50 x
// 20 and 25 x 20.
Bitmap Bitmap::shrunk(Pixels into) const {
    Bitmap bitmap = stretched(*this, glm::max(into, halved_size(size)));
    while (bitmap.size != into)
        bitmap = stretched(bitmap, glm::max(into, halved_size(bitmap.size)));
    return bitmap;
}

} // namespace engine
