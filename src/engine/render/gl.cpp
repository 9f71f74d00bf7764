/*
 * Ties textures, framebuffers and shader programs to C++ objects that create them in the
 * constructor and delete them in the destructor. Callers hand over and get back pixels that are
 * red first; the layout a texture got when it was made decides whether `send` uploads them as they
 * are or swaps red and blue. `pictures_made` is shared by all textures: the first call of
 * `Texture::picture` sets it, and textures made later are blue first if the driver passed the test
 * in `draws_into_bgra`. Making or writing a texture leaves it bound, while the framebuffer binding
 * is put back after use.
 */
#include "engine/render/gl.hpp"

#include "engine/window/loaded_library.hpp"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fmt/core.h>
#include <vector>

namespace engine::gl {

namespace {

void attach_shader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not looked at here: a shader that does not compile makes the link fail, which
    // `Program` reports.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
}

GLuint bound_framebuffer() {
    GLint id = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &id);
    return static_cast<GLuint>(id);
}

// Works on whichever texture is bound. The filters named here need no mipmaps, unlike the default
// one, and OpenGL ES 2 samples sides that are not powers of two only when clamped.
void set_filter(Texture::Filter filter) {
    for (const GLenum way : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, way, filter == Texture::Filter::Smooth ? GL_LINEAR : GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

/// Whether a texture laid out blue first can be drawn into: a driver may offer it for reading only.
bool draws_into_bgra() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || !lists_extension(extensions, "GL_EXT_texture_format_BGRA8888"))
        return false;
    const GLuint former = bound_framebuffer();
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, 1, 1, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Listing the extension promises only that such textures can be read, so a single texel is
    // attached to see whether it can be drawn into.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, former);
    glDeleteFramebuffers(1, &framebuffer);
    // Deleting the bound texture leaves none bound, so this test has to run before a caller binds
    // its own. The constructors see to that by choosing the layout before their bodies run.
    glDeleteTextures(1, &texture);
    return complete;
}

/// Whether textures are laid out blue first, as the pictures are drawn: the rasteriser then reads them as it writes.
bool blue_first() {
    // The driver is asked at the first call only, and the answer holds from then on.
    static const bool bgra = draws_into_bgra();
    return bgra;
}

/// Textures are laid out as pictures once there is one: those of the first picture, which is drawn straight into the
/// window, are not, since the rasteriser would compile more for them before the window shows anything.
bool pictures_made = false;

/// Sends pixels laid out red first to a part of the bound texture, as it is laid out, a band of rows at a time.
void send(Pixels corner, Pixels size, const Bitmap::Pixel* pixels, bool bgra) {
    if (!bgra) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    constexpr std::size_t band_pixels = 16384;
    const auto width = static_cast<std::size_t>(size.x);
    // At a width of 100 a band has 16384 / 100 = 163 rows, so 500 rows go as 163, 163, 163 and 11.
    // A row wider than a band still goes whole, and a width of 0 does not divide by zero.
    const int rows =
        std::min(size.y, static_cast<int>(std::max<std::size_t>(1, band_pixels / std::max<std::size_t>(width, 1))));
    std::vector<std::uint32_t> band(width * static_cast<std::size_t>(std::max(rows, 0)));
    for (int row = 0; row < size.y; row += rows) {
        const std::size_t count = width * static_cast<std::size_t>(std::min(rows, size.y - row));
        std::memcpy(band.data(), pixels + static_cast<std::size_t>(row) * width, count * sizeof(std::uint32_t));
        // Red and blue change places; green and opacity stay. Red is the lowest byte of a texel read as a word.
        static_assert(std::endian::native == std::endian::little && sizeof(Bitmap::Pixel) == sizeof(std::uint32_t));
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t texel = band[i];
            // Bytes 11 22 33 44 (hex) are read as 0x44332211 and become 0x44112233, which is
            // stored as 33 22 11 44.
            band[i] = (texel & 0xFF00FF00U) | ((texel >> 16) & 0xFFU) | ((texel & 0xFFU) << 16);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y + row, size.x, std::min(rows, size.y - row), GL_BGRA_EXT,
                        GL_UNSIGNED_BYTE, band.data());
    }
}

} // namespace

// "OpenGL ES 3.2" gives 3. A version string that does not begin this way, or none at all, counts
// as no.
bool can_blit() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

Texture::Texture(Pixels size, Filter filter, const Bitmap::Pixel* pixels)
    : Texture(size, pictures_made && blue_first() ? Layout::Bgra : Layout::Rgba) {
    // The other constructor has left the new texture bound, which this call and `send` rely on.
    // Without pixels the contents stay undefined.
    set_filter(filter);
    if (pixels)
        send(Pixels(0), size, pixels, layout_ == Layout::Bgra);
}

Texture::Texture(Pixels size, Layout layout) : size_(size), layout_(layout) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    set_filter(Filter::Nearest);
    const GLenum format = layout == Layout::Bgra ? GL_BGRA_EXT : GL_RGBA;
    // OpenGL ES 2 wants the internal format and the format of the pixels to be the same, so one
    // value serves for both.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
}

Texture Texture::picture(Pixels size) {
    pictures_made = true;
    return {size, blue_first() ? Layout::Bgra : Layout::Rgba};
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::write(Pixels corner, const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, id_);
    send(corner, pixels.size, pixels.pixels.data(), layout_ == Layout::Bgra);
}

Bitmap Texture::read() const {
    const GLuint former = bound_framebuffer();
    const Framebuffer source(*this);
    Bitmap bitmap(size_);
    // Making `source` put the former framebuffer back, so it has to be bound again for reading.
    glBindFramebuffer(GL_FRAMEBUFFER, source.id());
    // Red first can be asked for whatever the texture's layout, so the bitmap needs no swap.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, former);
    return bitmap;
}

Framebuffer::Framebuffer(const Texture& texture) {
    const GLuint former = bound_framebuffer();
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Put back before the check below can throw, so a failure too leaves the caller's framebuffer
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, former);
    if (!complete)
        throw std::runtime_error(fmt::format("the graphics driver cannot draw a picture of {}x{}: try a smaller --size",
                                             texture.size().x, texture.size().y));
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id_);
}

Program::Program(const std::string& vertex_source, const std::string& fragment_source) {
    id_ = glCreateProgram();
    attach_shader(id_, GL_VERTEX_SHADER, vertex_source);
    attach_shader(id_, GL_FRAGMENT_SHADER, fragment_source);
    GLuint location = 0;
    // Gives the attributes locations 0, 1 and 2. This takes effect only at a link, so it has to
    // come before `glLinkProgram`.
    for (const char* attribute : {"position", "uv", "colour"})
        glBindAttribLocation(id_, location++, attribute);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(id_, sizeof reason, nullptr, reason);
        throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", reason));
    }
}

Program::~Program() {
    glDeleteProgram(id_);
}

} // namespace engine::gl
