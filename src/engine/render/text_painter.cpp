#include "engine/render/text_painter.hpp"

#include "engine/core/services.hpp"
#include "engine/render/fonts.hpp"

#include <utility>

namespace engine {

namespace {

// The atlas has odd sides, as the pictures' copies do, so that letters and pictures are drawn with one variant of one
// program, and the first picture waits for one compilation fewer.
constexpr float atlas_side_per_scale = 1500; // pixels, for one pixel to a canvas unit
constexpr int least_atlas_side = 1000;
constexpr float steps_per_pixel = 4;   // of a glyph's size, its outline and its place in the line
constexpr float greatest_size = 320;   // pixels; larger letters are magnified
constexpr float least_size = 8;        // pixels; smaller letters are reduced
constexpr float greatest_shifted = 40; // pixels; larger letters start on a whole pixel
constexpr float sizes_per_octave = 4;  // of a text that is scaled or turned

// The heights between which a gradient runs, in font sizes above the baseline.
constexpr float gradient_bottom = 0;
constexpr float gradient_top = 0.75f;

/// A glyph's coverage as a picture: white, premultiplied.
Bitmap white_by(const GlyphImage& image) {
    Bitmap bitmap(image.size);
    std::ranges::transform(image.coverage, bitmap.pixels.begin(), [](std::uint8_t c) { return Bitmap::Pixel(c); });
    return bitmap;
}

int in_steps(float pixels) {
    return static_cast<int>(std::lround(pixels * steps_per_pixel));
}

float in_pixels(int steps) {
    return static_cast<float>(steps) / steps_per_pixel;
}

/// One of a few sizes, so that a text that grows does not fill the atlas.
float stepped_size(float size) {
    const float step = std::ceil(std::log2(std::clamp(size, least_size, greatest_size)) * sizes_per_octave);
    return std::exp2(step / sizes_per_octave);
}

bool is_plain(const Affine& transform) {
    return glm::distance(transform.x, Vec2(1, 0)) + glm::distance(transform.y, Vec2(0, 1)) < 1e-3f;
}

} // namespace

TextPainter::TextPainter(Batch& batch) : batch_(batch) {}

void TextPainter::draw(const DrawText& text, Vec2 scale, float opacity, const Rect& scissor) {
    const TextPaint& paint = text.paint;
    const Affine to_pixels{text.transform.x * scale, text.transform.y * scale, text.transform.origin * scale};
    const bool crisp = is_plain(text.transform);
    if (!atlas_) {
        // Its letters are as large as the screen makes them.
        const auto side = static_cast<int>(std::lround(atlas_side_per_scale * scale.y));
        atlas_.emplace(gl::odd_sides(Pixels(std::max(side, least_atlas_side))), gl::Texture::Filter::Smooth);
    }
    batch_.use({.shader = Shader::Picture, .texture = &*atlas_, .scissor = scissor});

    const Colour outline = premultiplied(paint.outline, opacity * paint.colour.a);
    const auto draw_outline = [&](float drop) {
        for (const PlacedGlyph& glyph : text.layout->glyphs)
            draw_glyph(glyph, {to_pixels, crisp, paint.outline_width, drop}, outline, outline);
    };
    if (outline.a > 0 && paint.drop != 0)
        draw_outline(paint.drop);
    if (outline.a > 0 && paint.outline_width > 0)
        draw_outline(0);

    const Colour low =
        paint.colour_low ? paint.colour_low->with_alpha(paint.colour_low->a * paint.colour.a) : paint.colour;
    for (const PlacedGlyph& glyph : text.layout->glyphs) {
        const float strength = glyph.colour ? opacity * paint.colour.a : opacity;
        draw_glyph(glyph, {to_pixels, crisp}, premultiplied(glyph.colour.value_or(paint.colour), strength),
                   premultiplied(glyph.colour.value_or(low), strength));
    }
}

void TextPainter::draw_glyph(const PlacedGlyph& glyph, const Coat& coat, Colour high, Colour low) {
    const float shown = glyph.size * std::max(glm::length(coat.to_pixels.x), glm::length(coat.to_pixels.y));
    const bool crisp = coat.crisp && shown >= least_size && shown <= greatest_size;
    Key key{glyph.face, glyph.index, in_steps(crisp ? shown : stepped_size(shown)), 0, 0};
    const float size = in_pixels(key.size);
    key.reach = in_steps(std::min(coat.reach, 1.f) * size);

    Affine from_cell;
    if (crisp) {
        const Vec2 pen = coat.to_pixels(glyph.pen);
        const float x = size > greatest_shifted ? std::round(pen.x) : in_pixels(in_steps(pen.x));
        from_cell.origin = {std::floor(x), std::round(pen.y) - std::round(coat.drop * size)};
        key.shift = in_steps(x - std::floor(x));
    } else {
        from_cell = {coat.to_pixels.x * glyph.size / size, coat.to_pixels.y * glyph.size / size,
                     coat.to_pixels(glyph.pen - Vec2(0, coat.drop * glyph.size))};
    }

    const Cell& found = cell(key);
    if (found.box.empty())
        return;
    const auto corner = [&](float x, float y) {
        const Vec2 point = found.box.point({x, y});
        const float height =
            std::clamp((point.y / size - gradient_bottom) / (gradient_top - gradient_bottom), 0.f, 1.f);
        return Vertex{from_cell(point), found.uv.point({x, 1 - y}), low * (1 - height) + high * height};
    };
    batch_.add_quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

const TextPainter::Cell& TextPainter::cell(const Key& key) {
    if (const auto found = cells_.find(key); found != cells_.end())
        return found->second;
    const GlyphImage image = service<Fonts>().rasterise(key.face, key.index, in_pixels(key.size), in_pixels(key.reach),
                                                        in_pixels(key.shift));
    if (image.coverage.empty())
        return cells_[key];
    const Pixels corner = allot(image.size);
    atlas_->write(corner, white_by(image));
    const Vec2 bottom_left = image.top_left - Pixels(0, image.size.y);
    const Rect box{bottom_left, bottom_left + Vec2(image.size)};
    const Rect texels{Vec2(corner), Vec2(corner + image.size)};
    // Half of the empty border is left out, so that filtering never reaches a neighbour.
    const Vec2 inset(-0.5f);
    const Rect inner = texels.grown(inset);
    return cells_[key] = {box.grown(inset), {inner.min / Vec2(atlas_->size()), inner.max / Vec2(atlas_->size())}};
}

Pixels TextPainter::allot(Pixels size) {
    if (next_.x + size.x > atlas_->size().x)
        next_ = {0, next_.y + std::exchange(shelf_height_, 0)};
    if (next_.y + size.y > atlas_->size().y) {
        batch_.flush();
        cells_.clear();
        next_ = Pixels(0);
        shelf_height_ = 0;
    }
    shelf_height_ = std::max(shelf_height_, size.y);
    return std::exchange(next_, next_ + Pixels(size.x, 0));
}

} // namespace engine
