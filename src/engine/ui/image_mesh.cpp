/*
 * Builds the triangles of an image in two steps: it works out where the whole picture lies and
 * which part of that the fill leaves visible, then passes both to the builder that suits the fit,
 * the slices and the fill direction. Plain and tiled pictures are cropped by the visible window,
 * while a sliced one is laid out anew inside it, which is how a bar keeps its ends. The builders
 * only append to the one list that image_mesh returns.
 */
#include "engine/ui/image_mesh.hpp"

#include <algorithm>

namespace engine::ui {

namespace {

using Triangles = std::vector<Vertex>;
constexpr Rect whole{{0, 0}, {1, 1}};

/// Adds what can be seen through `window` of a picture that lies over `place`.
void add_picture(Triangles& triangles, const Rect& place, const Rect& window, const Image& image) {
    const Rect covered = image.sprite() ? image.sprite()->covered : whole;
    // Texture coordinates are measured from the place, not from the seen part, so a cut crops the
    // picture and does not squeeze it: a place from 0 to 100 seen from 0 to 25 gets 0 to 0.25.
    const Rect seen = Rect{place.point(covered.min), place.point(covered.max)}.overlap(window);
    if (!seen.empty())
        add_quad(triangles, seen, {(seen.min - place.min) / place.size(), (seen.max - place.min) / place.size()},
                 image.colour);
}

void add_tiles(Triangles& triangles, const Rect& rect, const Rect& window, const Image& image) {
    // The floor of 4 units keeps the division below from meeting a zero and bounds the number of
    // tiles. A width of 100 with tiles of 30 takes 4 columns, and the window cuts the last one.
    const Vec2 tile = glm::max(image.sprite()->size * image.slice_scale, 4.f);
    const glm::ivec2 count = glm::ceil((rect.max - rect.min) / tile);
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = rect.min + Vec2(column, row) * tile;
            add_picture(triangles, {corner, corner + tile}, window, image);
        }
}

void add_slices(Triangles& triangles, const Rect& rect, const Image& image) {
    const Sprite& sprite = *image.sprite();
    const Vec2 low{sprite.slices.left, sprite.slices.bottom}, high{sprite.slices.right, sprite.slices.top};
    // Borders that do not fit shrink together, so that round ends stay round.
    const Vec2 room = rect.size() / glm::max(low + high, 1e-3f);
    // Too little height shrinks both axes, too little width only the horizontal one. Borders of 20
    // on all sides in a 100 by 20 rectangle get a scale of 0.5 each way; at a width of 10 the
    // horizontal scale drops to 0.25.
    const float even = std::min(image.slice_scale, room.y);
    const Vec2 scale{std::min(even, room.x), even};
    const Vec2 places[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uvs[] = {Vec2(0), low / sprite.size, 1.f - high / sprite.size, Vec2(1)};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // A border of zero, or borders that use up all the room, leave cells without area.
            if (!cell(places).empty())
                add_quad(triangles, cell(places), cell(uvs), image.colour);
        }
}

/// A fan from the top, through the corners of the rectangle.
void add_sector(Triangles& triangles, const Rect& rect, float fill, const Image& image) {
    const float sense = image.fill_from == FillFrom::Clockwise ? -1 : 1;
    const auto vertex = [&](Vec2 uv) { return Vertex{rect.point(uv), uv, image.colour}; };
    const auto rim = [&](float degrees) {
        const Vec2 direction = heading(90 + sense * degrees);
        // Dividing by the larger component pushes the direction out to the edge of a square. At 45
        // degrees from the top both components become 1 in size, which is a corner.
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = 360 * fill;
    // Steps of 45 degrees put each corner on a boundary between triangles, so none is cut off. A
    // fill of 0.3 sweeps 108 degrees: 0 to 45, 45 to 90 and 90 to 108.
    for (int eighth = 0; eighth * 45.f < sweep; ++eighth) {
        const float from = eighth * 45.f;
        triangles.insert(triangles.end(), {vertex(Vec2(0.5f)), rim(from), rim(std::min(from + 45, sweep))});
    }
}

Rect filled_part(const Rect& rect, FillFrom from, float fill) {
    switch (from) {
    case FillFrom::Left: return {rect.min, rect.point({fill, 1})};
    case FillFrom::Right: return {rect.point({1 - fill, 0}), rect.max};
    case FillFrom::Bottom: return {rect.min, rect.point({1, fill})};
    case FillFrom::Top: return {rect.point({0, 1 - fill}), rect.max};
    default: return rect;
    }
}

Rect fitted(const Rect& rect, const Image& image) {
    if (!image.sprite() || (image.fit != Fit::Contain && image.fit != Fit::Cover))
        return rect;
    const Vec2 ratio = rect.size() / image.sprite()->size;
    // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4, so it becomes 200 by 100
    // when contained and 400 by 200 when covering.
    const float scale = image.fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Rect{rect.centre(), rect.centre()}.grown(image.sprite()->size * scale / 2.f);
}

} // namespace

std::vector<Vertex> image_mesh(const Image& image, Rect rect) {
    Triangles triangles;
    const float fill = std::clamp(image.fill, 0.f, 1.f);
    // Put this way, the test also stops a fill that is not a number.
    if (rect.empty() || !(fill > 0))
        return triangles;
    const Rect place = fitted(rect, image);
    const Rect window = filled_part(place.overlap(rect), image.fill_from, fill);
    // Relies on the two turning directions standing last in FillFrom.
    if (fill < 1 && image.fill_from >= FillFrom::Clockwise)
        add_sector(triangles, place, fill, image);
    else if (image.sprite() && image.fit == Fit::Tile)
        add_tiles(triangles, rect, window, image);
    else if (image.sprite() && image.fit == Fit::Stretch && image.sprite()->slices != Edges{})
        add_slices(triangles, window, image);
    else
        add_picture(triangles, place, window, image);
    return triangles;
}

} // namespace engine::ui
