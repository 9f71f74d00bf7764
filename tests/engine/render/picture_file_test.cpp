/*
 * Writes pictures into a temporary folder, reads them back through PictureFile and compares the
 * pixels with the bitmap they came from. One small pattern of red and blue columns serves as the
 * source for the PNG, which the bitmap saves itself, and for the WebP, which is encoded here.
 * Damaged and missing files must throw when they are read directly. The last test takes such a
 * file through the renderer instead, where the failure must end in a log entry and a blank sprite.
 */
#include "engine/core/services.hpp"
#include "engine/render/offscreen.hpp"
#include "engine/render/picture_file.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/storage/files.hpp"
#include "support/logged.hpp"

#include <gmock/gmock.h>
#include <webp/encode.h>

#include <fstream>

namespace {

using namespace engine;

/// Columns of red and blue, two pixels each, over a top half that is half transparent.
Bitmap columns(Pixels size) {
    Bitmap bitmap(size);
    // Red has alpha 128 in the upper half and 255 in the lower, while blue is opaque throughout,
    // so averaging the two shows whether colours were weighted by their alpha.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const auto x = static_cast<int>(i) % size.x, row = static_cast<int>(i) / size.x;
        bitmap.pixels[i] =
            x % 4 < 2 ? Bitmap::Pixel{255, 0, 0, row < size.y / 2 ? 128 : 255} : Bitmap::Pixel{0, 0, 255, 255};
    }
    return bitmap;
}

void write(const std::filesystem::path& file, std::string_view bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before anything reads it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string webp_of(const Bitmap& bitmap) {
    std::uint8_t* encoded = nullptr;
    // Lossless encoding lets the test compare pixels exactly. By default libwebp may still change
    // the colour under alpha 0, which this pattern never has. The stride is in bytes, hence four
    // times the width.
    const std::size_t size = WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()),
                                                    bitmap.size.x, bitmap.size.y, bitmap.size.x * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

class Pictures : public testing::Test {
protected:
    TemporaryFolder folder;
    const Bitmap art = columns({64, 32});
};

// Both kinds come back as they were stored, and shrink by averaging, premultiplied first so that no colour leaks
// out of what is transparent.
TEST_F(Pictures, ReadsBothKindsWholeOrShrunk) {
    art.save_png(folder.path() / "art.png");
    write(folder.path() / "art.webp", webp_of(art));
    for (const char* name : {"art.png", "art.webp"}) {
        SCOPED_TRACE(name);
        const PictureFile file(folder.path() / name);
        EXPECT_EQ(file.size(), art.size);
        EXPECT_EQ(file.decode(art.size, false).pixels, art.pixels);
        // A quarter of the size puts one whole period of four columns in each pixel. In the top
        // half, premultiplied red is 128 over half the area, so 64; blue is 255 over half, so 128;
        // alpha is the mean of 128 and 255, about 191. Without premultiplying, red would come to
        // 128.
        const Bitmap small = file.decode({16, 8}, true);
        ASSERT_EQ(small.size, Pixels(16, 8));
        const Bitmap::Pixel top = small.at(8, 1), bottom = small.at(8, 6);
        EXPECT_NEAR(top.r, 64, 3);
        EXPECT_NEAR(top.b, 128, 3);
        EXPECT_NEAR(top.a, 191, 3);
        EXPECT_NEAR(bottom.r, 128, 3);
        EXPECT_NEAR(bottom.b, 128, 3);
    }
}

TEST_F(Pictures, RefusesWhatIsNotAPicture) {
    const std::string png = [&] {
        art.save_png(folder.path() / "whole.png");
        std::ifstream in(folder.path() / "whole.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string webp = webp_of(art);
    const std::vector<std::pair<std::string, std::string>> files{{"empty", ""},
                                                                 {"text", "not a picture"},
                                                                 {"cut png", png.substr(0, png.size() / 2)},
                                                                 {"cut webp", webp.substr(0, webp.size() / 2)},
                                                                 {"webp header alone", webp.substr(0, 30)}};
    for (const auto& [name, bytes] : files) {
        write(folder.path() / name, bytes);
        // Opening and decoding share one expression, so a file may be refused at either step; the
        // missing file below must fail on opening.
        EXPECT_THROW(PictureFile(folder.path() / name).decode(art.size, false), std::runtime_error) << name;
    }
    EXPECT_THROW(PictureFile(folder.path() / "missing"), std::runtime_error);
}

// A sprite whose file cannot be read is drawn blank, and said once, not in every frame.
TEST_F(Pictures, DrawsAnUnreadableSpriteBlankAndSaysSoOnce) {
    Services services;
    test::Logged logged;
    write(folder.path() / "damaged.png", "not a picture");
    const Sprite damaged{.file = folder.path() / "damaged.png", .size = {64, 32}};
    DrawMesh mesh{&damaged};
    add_quad(mesh.triangles, {{0, 0}, {64, 32}}, {{0, 0}, {1, 1}}, Colour{});
    Renderer& renderer = service<Offscreen>().renderer();
    for (int frame = 0; frame < 3; ++frame)
        renderer.draw({{64, 32}, {0, 0, 0}, {{mesh, {{0, 0}, {64, 32}}}}}, {64, 32});
    EXPECT_EQ(logged.count("cannot read the picture"), 1);
    // The quad is white and covers the whole picture, so black here means that the sprite added
    // nothing to the background.
    EXPECT_EQ(renderer.picture().at(10, 10), Bitmap::Pixel(0, 0, 0, 255));
}

} // namespace
