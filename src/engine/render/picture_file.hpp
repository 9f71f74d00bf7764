#pragma once

#include "engine/render/bitmap.hpp"

#include <filesystem>
#include <string>

namespace engine {

/// A PNG or WebP file, read but not yet decoded, so that its size is known before its pixels are made.
class PictureFile {
public:
    /// Throws when the file cannot be read or is not such a picture.
    explicit PictureFile(std::filesystem::path file);

    Pixels size() const { return size_; }
    /// At most the file's size. A WebP picture is shrunk as it is decoded, so a large one is never held at full size
    /// when a smaller one is wanted. Premultiplied, or else as the file has it.
    Bitmap decode(Pixels into, bool premultiplied) const;

private:
    bool webp() const;
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(bytes_.data()); }
    Bitmap decode_webp(Pixels into, bool premultiplied) const;
    Bitmap decode_png() const;
    [[noreturn]] void refuse(std::string_view reason) const;

    std::filesystem::path file_;
    std::string bytes_;
    Pixels size_{0};
};

} // namespace engine
