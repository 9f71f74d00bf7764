#include "engine/render/batch.hpp"

#include "engine/render/damage.hpp"

#include <GLES3/gl3.h>

namespace engine {

namespace {

// The software rasteriser fills a quad that stands upright faster where it finds one: in each run of six corners of a
// draw whose corners are a multiple of six, in runs of at most this many (it parts a longer draw in pieces that are
// not multiples of six), and only where no corner lies beyond the viewport.
constexpr std::size_t most_corners_drawn = 682 * 6;
/// How far the viewport reaches beyond the picture on each side, at most: a sprite that reaches past the picture's
/// edge lies within it. The scissor keeps drawing inside the picture.
constexpr int viewport_margin = 2048;

/// Where the rasteriser is given this many pixels of upright quads, drawing what it was given before them, or before
/// what turns after them, costs less than drawing them on its general path.
constexpr float upright_pixels_parted = 16384;

struct Shapes {
    bool turned = false; ///< anything but upright quads
    float upright_pixels = 0;
};

/// What a draw holds, in runs of six corners as the rasteriser looks for upright quads.
Shapes shapes_of(const std::vector<Vertex>& vertices, const Rect& scissor) {
    Shapes shapes;
    for (std::size_t first = 0; first + 6 <= vertices.size(); first += 6) {
        Rect bounds{vertices[first].position, vertices[first].position};
        for (std::size_t i = first + 1; i < first + 6; ++i)
            bounds = bounds.joined({vertices[i].position, vertices[i].position});
        const bool corners =
            std::all_of(vertices.begin() + static_cast<std::ptrdiff_t>(first),
                        vertices.begin() + static_cast<std::ptrdiff_t>(first + 6), [&](const Vertex& v) {
                            return (v.position.x == bounds.min.x || v.position.x == bounds.max.x) &&
                                   (v.position.y == bounds.min.y || v.position.y == bounds.max.y);
                        });
        if (corners && area(bounds) > 0)
            shapes.upright_pixels += area(bounds.overlap(scissor));
        else
            shapes.turned = true;
    }
    return shapes;
}

/// The driver's largest viewport, which is fixed for its context.
Pixels largest_viewport() {
    GLint most[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most);
    return {most[0], most[1]};
}

} // namespace

Pixels Batch::largest_picture() {
    if (!largest_viewport_)
        largest_viewport_ = largest_viewport();
    GLint largest_texture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest_texture);
    return glm::min(*largest_viewport_, Pixels(largest_texture));
}

void Batch::bind(unsigned framebuffer, Pixels size, bool top_row_first) {
    flush();
    size_ = size;
    top_row_first_ = top_row_first;
    framebuffer_ = framebuffer;
    compile_little_ = false;
    scene_turned_ = false;
    scene_upright_pixels_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (!largest_viewport_)
        largest_viewport_ = largest_viewport();
    const Pixels room = (*largest_viewport_ - size) / 2;
    margin_ = std::max(0, std::min({viewport_margin, room.x, room.y}));
    glViewport(-margin_, -margin_, size.x + 2 * margin_, size.y + 2 * margin_);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
}

void Batch::draw_into(const Target& target) {
    bind(target.framebuffer.id(), target.texture.size(), true);
    drawn_into_ = &target.texture;
}

void Batch::draw_into_window(Pixels size) {
    bind(0, size, false);
    drawn_into_ = nullptr;
}

void Batch::use(const Material& material) {
    if (material == material_)
        return;
    flush();
    material_ = material;
}

void Batch::add_quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    flush_if_full();
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void Batch::end_shape() {
    // A triangle of no area keeps the count a multiple of six.
    if (vertices_.size() % 6 != 0) {
        const Vertex last = vertices_.back();
        vertices_.insert(vertices_.end(), 3, last);
    }
    flush_if_full();
}

void Batch::flush_if_full() {
    if (vertices_.size() >= most_corners_drawn)
        flush();
}

void Batch::copy(const gl::Texture& texture, const Rect& place, const Rect& scissor, bool blended) {
    // Without a tint to multiply by, the rasteriser runs less for each pixel.
    use({.shader = Shader::Copy, .texture = &texture, .blended = blended, .scissor = scissor});
    const auto corner = [&](float x, float y) { return Vertex{place.point({x, y}), {x, 1 - y}}; };
    add_quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

void Batch::lay_over(const Target& picture, const Rect& area) {
    if (!area.empty())
        copy(picture.texture, {Vec2(0), size_}, area, true);
}

void Batch::present(const Target& picture, Pixels corner, const Rect& part) {
    const Pixels size = picture.texture.size();
    const Rect place{corner, corner + size};
    if (!blits_)
        blits_ = gl::can_blit();
    if (!*blits_) {
        copy(picture.texture, place, part);
        return;
    }
    flush();
    const Rect shown = part.overlap(place);
    if (shown.empty())
        return;
    // The picture has its top row first and the window its bottom row: turned upside down twice, the copy is plain.
    const Pixels low(shown.min), high(shown.max);
    const Pixels from = low - corner, to = high - corner;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer.id());
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(from.x, size.y - from.y, to.x, size.y - to.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void Batch::copy_in(const Target& picture, const Rect& area) {
    flush();
    const Rect part = area.overlap({Vec2(0), size_});
    if (!drawn_into_ || part.empty())
        return;
    // Both pictures have their top row first, as the scissor counts it.
    const Pixels corner(part.min.x, top_row_first_ ? size_.y - part.max.y : part.min.y);
    const Pixels size = part.size();
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer.id());
    glBindTexture(GL_TEXTURE_2D, drawn_into_->id());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, corner.x, corner.y, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void Batch::clear(const Rect& area, Colour colour) {
    flush();
    set_scissor(area);
    glClearColor(colour.r, colour.g, colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::erase(const Rect& area) {
    flush();
    set_scissor(area);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::set_scissor(const Rect& area) const {
    const Pixels corner(area.min.x, top_row_first_ ? size_.y - area.max.y : area.min.y);
    const Pixels size = glm::max(area.size(), 0.f);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Batch::use_program() {
    const auto key = std::pair(material_.shader, compile_little_);
    auto found = programs_.find(key);
    if (found == programs_.end())
        found = programs_.try_emplace(key, vertex_source(), fragment_source(material_.shader, !compile_little_)).first;
    const GLuint program = found->second.id();
    glUseProgram(program);
    // From pixels to the viewport, which reaches `margin_` beyond the picture on each side.
    const float up = top_row_first_ ? -1 : 1;
    const Vec2 viewport = Vec2(size_) + Vec2(2.f * static_cast<float>(margin_));
    const Vec2 offset = 2.f * static_cast<float>(margin_) / viewport - 1.f;
    glUniform4f(glGetUniformLocation(program, "projection"), 2 / viewport.x, 2 * up / viewport.y, offset.x,
                up * offset.y);
    if (material_.shader == Shader::Ball) {
        glUniformMatrix3fv(glGetUniformLocation(program, "to_ball"), 1, GL_FALSE, &material_.to_ball[0][0]);
        glUniform1f(glGetUniformLocation(program, "pixel"), material_.pixel);
    }
}

void Batch::part_scene() {
    // The rasteriser draws in squares of the screen, each on its path for upright rectangles only where all that it
    // was given there is such: a turned triangle takes the upright quads that share a square with it off that path.
    // Programs that the path does not take are drawn as before in any square.
    Shapes shapes = shapes_of(vertices_, material_.scissor);
    if (!fills_rectangles_fast(material_.shader) || compile_little_)
        shapes.upright_pixels = 0;
    const bool parts = shapes.turned ? scene_upright_pixels_ >= upright_pixels_parted
                                     : scene_turned_ && shapes.upright_pixels >= upright_pixels_parted;
    if (parts) {
        // Waiting for it, rather than only starting it, keeps the rasteriser from making another scene meanwhile,
        // which would hold memory of its own for the rest of the run.
        glFinish();
        scene_turned_ = false;
        scene_upright_pixels_ = 0;
    }
    scene_turned_ = scene_turned_ || shapes.turned;
    scene_upright_pixels_ += shapes.upright_pixels;
}

void Batch::flush() {
    if (vertices_.empty())
        return;
    part_scene();
    use_program();
    set_scissor(material_.scissor);
    (material_.blended || compile_little_ ? glEnable : glDisable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, material_.texture ? material_.texture->id() : 0);
    const auto attribute = [](GLuint location, GLint numbers, const void* first) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, numbers, GL_FLOAT, GL_FALSE, sizeof(Vertex), first);
    };
    attribute(0, 2, &vertices_.front().position);
    attribute(1, 2, &vertices_.front().uv);
    attribute(2, 4, &vertices_.front().colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

} // namespace engine
