#pragma once

#include "engine/render/bitmap.hpp"

#include <string>

/// Owners of OpenGL ES 2 objects. Their context must be current whenever one is made, used or destroyed.
namespace engine::gl {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    unsigned id() const { return id_; }

protected:
    Object() = default;
    ~Object() = default;

    unsigned id_ = 0;
};

class Texture : public Object {
public:
    enum class Filter { Smooth, Nearest };

    /// Of a bitmap's pixels, red, green, blue and opacity; laid out as pictures are once there is one.
    Texture(Pixels size, Filter filter, const Bitmap::Pixel* pixels = nullptr);
    explicit Texture(const Bitmap& bitmap) : Texture(bitmap.size, Filter::Smooth, bitmap.pixels.data()) {}
    /// A picture to draw into. Its texels are blue first where the driver can draw into such a texture: windows
    /// mostly keep their pixels so, and a picture laid out as its window is copied into it as plain memory. The
    /// software rasteriser also draws into it for less.
    static Texture picture(Pixels size);
    ~Texture();

    Pixels size() const { return size_; }
    /// Not into a picture.
    void write(Pixels corner, const Bitmap& pixels);
    Bitmap read() const;

private:
    enum class Layout { Rgba, Bgra };

    Texture(Pixels size, Layout layout);

    Pixels size_;
    Layout layout_;
};

/// The rasteriser compiles a variant of a program for textures whose sides are powers of two, so textures that are
/// made at a size of the game's own choosing get odd sides, and one variant draws them all.
inline Pixels odd_sides(Pixels size) {
    return size | 1;
}

/// Lets a texture be drawn into.
class Framebuffer : public Object {
public:
    explicit Framebuffer(const Texture& texture);
    ~Framebuffer();
};

/// Whether the current context copies between framebuffers (OpenGL ES 3).
bool can_blit();

/// Its attributes are `position`, `uv` and `colour`, in that order.
class Program : public Object {
public:
    Program(const std::string& vertex_source, const std::string& fragment_source);
    ~Program();
};

} // namespace engine::gl
