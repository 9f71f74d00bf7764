#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/shaders.hpp"

#include <algorithm>
#include <map>

namespace engine {

/// Everything about a run of triangles but their corners.
struct Material {
    Shader shader = Shader::Flat;
    const gl::Texture* texture = nullptr;
    bool blended = true;
    Rect scissor;         ///< in whole pixels
    glm::mat3 to_ball{1}; ///< a ball's: from the screen's axes to its own
    float pixel = 0;      ///< a ball's: the size of a pixel in radii

    bool operator==(const Material&) const = default;
};

/// A picture that can be drawn into. Like every texture, it has its top row first.
struct Target {
    explicit Target(Pixels size) : texture(gl::Texture::picture(size)), framebuffer(texture) {}

    gl::Texture texture;
    gl::Framebuffer framebuffer;
};

/// Collects triangles, and draws each run that has one material with one call. Positions are pixels from the bottom
/// left, `uv` runs from a texture's top left, and colours are premultiplied.
class Batch {
public:
    void draw_into(const Target& target);
    void draw_into_window(Pixels size);
    /// Until the next picture is bound, draws so that the rasteriser compiles as little as it can: blending even what
    /// is opaque, which gives the same pixels with one way of writing fewer, and with programs that its path for
    /// upright rectangles does not take.
    void compile_little() { compile_little_ = true; }
    /// The largest picture that the driver can draw, and draw into a window: it can neither make a larger texture nor
    /// reach past its largest viewport.
    Pixels largest_picture();

    void use(const Material& material);
    void add(const Vertex& vertex) { vertices_.push_back(vertex); }
    /// The corners go round the quad.
    void add_quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Ends the triangles of a shape, so that the quads of the next one are seen as such.
    void end_shape();
    /// Copies what `scissor` shows of a texture that lies over `place`, or blends it there.
    void copy(const gl::Texture& texture, const Rect& place, const Rect& scissor, bool blended = false);
    /// Blends a part of a picture of the same size, of premultiplied colours, over the one drawn into.
    void lay_over(const Target& picture, const Rect& area);
    /// Brings what `part` of the window shows of a picture whose bottom left lies at `corner`: as a plain copy of
    /// memory where the context copies between framebuffers and the picture is laid out as the window, else drawn.
    void present(const Target& picture, Pixels corner, const Rect& part);
    /// Copies a part of a picture of the same size into the one drawn into, as it is: far cheaper than drawing it.
    /// Not for the window.
    void copy_in(const Target& picture, const Rect& area);
    void clear(const Rect& area, Colour colour);
    /// Makes an area transparent.
    void erase(const Rect& area);
    /// Draws what has been collected: due before a texture in use is changed or destroyed.
    void flush();

private:
    void bind(unsigned framebuffer, Pixels size, bool top_row_first);
    void set_scissor(const Rect& area) const;
    void use_program();
    /// Draws what has been collected once a draw holds as many quads as the rasteriser finds in one.
    void flush_if_full();
    /// Has the rasteriser draw what it was given before the collected triangles where that lets more of the screen be
    /// filled on its path for upright rectangles.
    void part_scene();

    std::map<std::pair<Shader, bool>, gl::Program> programs_; ///< compiled on first use, by whether they compile little
    std::optional<bool> blits_;                               ///< known once the window is first given a picture
    std::optional<Pixels> largest_viewport_;                  ///< the driver's, asked once
    int margin_ = 0; ///< how far the viewport reaches beyond the picture on each side
    Material material_;
    std::vector<Vertex> vertices_;
    Vec2 size_{1};
    bool top_row_first_ = true;
    bool compile_little_ = false;
    unsigned framebuffer_ = 0; ///< the one drawn into
    /// Of what the rasteriser has been given since it last drew: whether anything but upright quads, and how many
    /// pixels of those.
    bool scene_turned_ = false;
    float scene_upright_pixels_ = 0;
    const gl::Texture* drawn_into_ = nullptr; ///< its picture; none for the window
};

inline Colour premultiplied(Colour colour, float opacity) {
    return colour.with_alpha(1) * (std::clamp(colour.a, 0.f, 1.f) * opacity);
}

} // namespace engine
