#include "engine/render/batch.hpp"

#include <GLES3/gl3.h>

namespace engine {

void Batch::bind(unsigned framebuffer, Pixels size, bool top_row_first) {
    flush();
    size_ = size;
    top_row_first_ = top_row_first;
    framebuffer_ = framebuffer;
    blend_everything_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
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
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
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
    auto found = programs_.find(material_.shader);
    if (found == programs_.end())
        found = programs_.try_emplace(material_.shader, vertex_source(), fragment_source(material_.shader)).first;
    const GLuint program = found->second.id();
    glUseProgram(program);
    const float up = top_row_first_ ? -1 : 1;
    glUniform4f(glGetUniformLocation(program, "projection"), 2 / size_.x, 2 * up / size_.y, -1, -up);
    if (material_.shader == Shader::Ball) {
        glUniformMatrix3fv(glGetUniformLocation(program, "to_ball"), 1, GL_FALSE, &material_.to_ball[0][0]);
        glUniform1f(glGetUniformLocation(program, "pixel"), material_.pixel);
    }
}

void Batch::flush() {
    if (vertices_.empty())
        return;
    use_program();
    set_scissor(material_.scissor);
    (material_.blended || blend_everything_ ? glEnable : glDisable)(GL_BLEND);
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
