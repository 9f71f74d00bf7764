#include "engine/render/shaders.hpp"

namespace engine {

namespace {

// The software rasteriser draws an upright rectangle of a shader that only multiplies a texture by its varyings on a
// path of its own, several times faster, where the texture is sampled at full precision and each varying has a slot of
// its own: the four numbers of `tint` come first, so that the two of `place` are not packed in beside them. A sampler
// of lower precision gives a 16-bit colour, which keeps a program off that path.
constexpr const char* precision = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
)";
constexpr const char* sampled_at_full_precision = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp sampler2D;
    #endif
)";
constexpr const char* common = R"(
    uniform sampler2D picture;
    varying vec4 tint;
    varying vec2 place;
)";

constexpr const char* grey_picture = R"(
    void main() {
        vec4 colour = texture2D(picture, place) * tint;
        gl_FragColor = vec4(vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114))), colour.a);
    }
)";

// `place` is in radii from the centre, y up. The skin is sampled four times a pixel and has no mipmaps, which would
// show as a line where the longitude wraps.
constexpr const char* ball = R"(
    uniform mat3 to_ball;
    uniform float pixel;

    const float pi = 3.14159265;
    const vec3 to_lamp = vec3(-0.36, 0.48, -0.8);
    const vec3 lamp_colour = vec3(1.0, 0.97, 0.88);
    const vec3 shade_colour = vec3(0.06, 0.03, 0.16);
    const vec3 bounce_colour = vec3(0.62, 0.8, 0.9);

    vec3 normal_at(vec2 p) {
        return normalize(vec3(p, -sqrt(max(1.0 - dot(p, p), 0.0))));
    }

    vec3 skin_at(vec2 offset) {
        vec3 own = to_ball * normal_at(place + offset * pixel);
        float longitude = atan(own.x, 1e-6 - own.z);
        float latitude = asin(clamp(own.y, -1.0, 1.0));
        return texture2D(picture, vec2(0.5 + longitude / (2.0 * pi), 0.5 - latitude / pi)).rgb;
    }

    // The lamp's image: an oval that lies along the rim, with a halo.
    float gloss() {
        vec2 from_spot = place - vec2(-0.38, 0.5);
        vec2 oval = vec2(dot(from_spot, vec2(0.8, 0.6)) / 0.25, dot(from_spot, vec2(-0.6, 0.8)) / 0.14);
        float blur = 0.2 + 3.5 * pixel;
        float spot = 1.0 - smoothstep(1.0 - blur, 1.0 + blur, length(oval));
        return min(0.8 * spot + 0.26 * exp(-6.0 * dot(from_spot, from_spot)), 1.0);
    }

    void main() {
        vec3 colour = tint.rgb / max(tint.a, 1e-4) * 0.25 *
                      (skin_at(vec2(0.125, 0.375)) + skin_at(vec2(0.375, -0.125)) +
                       skin_at(vec2(-0.125, -0.375)) + skin_at(vec2(-0.375, 0.125)));
        vec3 normal = normal_at(place);
        float radius = length(place);
        float unlit = 1.0 - smoothstep(-0.3, 0.92, dot(normal, to_lamp));
        float rim = smoothstep(0.72, 1.05, radius);
        colour = mix(colour, shade_colour, 0.6 * unlit + 0.16 * rim);
        float bounce = smoothstep(0.62, 0.9, dot(place, vec2(0.55, -0.835))) * (1.0 - smoothstep(0.86, 1.0, radius));
        colour += 0.17 * bounce * bounce_colour;
        colour = mix(colour, lamp_colour, gloss());
        gl_FragColor = vec4(colour, 1.0) * tint.a * clamp((1.0 - radius) / (1.2 * pixel) + 0.5, 0.0, 1.0);
    }
)";

const char* body(Shader shader) {
    switch (shader) {
    case Shader::Flat: return "void main() { gl_FragColor = tint; }";
    case Shader::Picture: return "void main() { gl_FragColor = texture2D(picture, place) * tint; }";
    case Shader::GreyPicture: return grey_picture;
    case Shader::Ball: return ball;
    case Shader::Copy: return "void main() { gl_FragColor = texture2D(picture, place); }";
    }
    return "";
}

} // namespace

std::string vertex_source() {
    return R"(
        attribute vec2 position;
        attribute vec2 uv;
        attribute vec4 colour;
        uniform vec4 projection;
        varying vec4 tint;
        varying vec2 place;

        void main() {
            place = uv;
            tint = colour;
            gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        }
    )";
}

std::string fragment_source(Shader shader, bool fills_rectangles_fast) {
    return std::string(precision) + (fills_rectangles_fast ? sampled_at_full_precision : "") + common + body(shader);
}

} // namespace engine
