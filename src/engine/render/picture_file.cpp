/*
 * Reads a whole picture file into memory and takes only its size from the header; the pixels are
 * decoded from the kept bytes each time `decode` is called. What is not WebP is treated as PNG.
 * Failures end in `refuse`, which throws an error that names the file.
 */
#include "engine/render/picture_file.hpp"

#include "engine/storage/files.hpp"

#include <fmt/core.h>
#include <png.h>
#include <webp/decode.h>

#include <memory>

namespace engine {

namespace {

using PngReading = std::unique_ptr<png_image, decltype(&png_image_free)>;

// libpng's simple interface wants a zeroed structure with the version filled in before reading
// begins.
png_image png_header() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return image;
}

} // namespace

PictureFile::PictureFile(std::filesystem::path file) : file_(std::move(file)) {
    auto bytes = read_file(file_);
    if (!bytes)
        refuse("it cannot be read");
    bytes_ = std::move(*bytes);
    if (webp()) {
        if (!WebPGetInfo(data(), bytes_.size(), &size_.x, &size_.y))
            refuse("its WebP header is damaged");
        return;
    }
    png_image image = png_header();
    // Frees what libpng holds on return and on a throw alike. `refuse` copies the message into its
    // error before that happens.
    const PngReading reading(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes_.data(), bytes_.size()))
        refuse(image.message);
    size_ = {static_cast<int>(image.width), static_cast<int>(image.height)};
}

bool PictureFile::webp() const {
    constexpr std::string_view riff = "RIFF";
    constexpr std::string_view webp = "WEBP";
    // A RIFF file has its tag, four bytes of length, then the kind of its contents at byte 8. The
    // length check comes first because `substr` throws when it starts beyond the end.
    return bytes_.size() >= 12 && bytes_.starts_with(riff) && std::string_view(bytes_).substr(8, 4) == webp;
}

Bitmap PictureFile::decode(Pixels into, bool premultiplied) const {
    // Never enlarges, and each side is limited by itself: a 100x80 picture asked for at 200x40
    // comes out as 100x40, and a side of 0 becomes 1.
    into = glm::clamp(into, Pixels(1), size_);
    if (webp())
        return decode_webp(into, premultiplied);
    // A PNG is decoded at full size and shrunk afterwards, whereas the WebP decoder scales as it
    // goes.
    Bitmap bitmap = decode_png();
    if (premultiplied)
        bitmap.premultiply();
    return bitmap.size == into ? bitmap : bitmap.shrunk(into);
}

Bitmap PictureFile::decode_webp(Pixels into, bool premultiplied) const {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    // A second thread filters what the first has decoded: the same pixels, and the loading window's picture took a
    // third less time on two cores.
    config.options.use_threads = 1;
    if (into != size_) {
        config.options.use_scaling = 1;
        config.options.scaled_width = into.x;
        config.options.scaled_height = into.y;
    }
    Bitmap bitmap(into);
    WebPRGBABuffer& out = config.output.u.RGBA;
    config.output.colorspace = premultiplied ? MODE_rgbA : MODE_RGBA;
    // The decoder writes straight into the bitmap, so it has no buffer of its own to free. The
    // stride is in bytes: 400 for a width of 100.
    config.output.is_external_memory = 1;
    out.rgba = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
    out.stride = into.x * static_cast<int>(sizeof(Bitmap::Pixel));
    out.size = bitmap.pixels.size() * sizeof(Bitmap::Pixel);
    if (WebPDecode(data(), bytes_.size(), &config) != VP8_STATUS_OK)
        refuse("its WebP data is damaged");
    return bitmap;
}

Bitmap PictureFile::decode_png() const {
    png_image image = png_header();
    const PngReading reading(&image, png_image_free);
    Bitmap bitmap(size_);
    if (!png_image_begin_read_from_memory(&image, bytes_.data(), bytes_.size()))
        refuse(image.message);
    image.format = PNG_FORMAT_RGBA;
    // A stride of 0 means rows without gaps, as the bitmap has them.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        refuse(image.message);
    return bitmap;
}

void PictureFile::refuse(std::string_view reason) const {
    throw std::runtime_error(fmt::format("cannot read the picture {}: {}", file_.string(), reason));
}

} // namespace engine
