/*
 * Keeps what an image shows, which is a sprite, a worded picture or a plain colour, and hands it
 * to the painter as one mesh per draw. Each change of sprite passes through the pointer form of
 * set_sprite, which forgets the lettering name and the plain colour, so callers add their own
 * state after it. configure reads the object's anchors and size, which must be set before it runs.
 */
#include "engine/ui/image.hpp"

#include "engine/package/resources.hpp"
#include "engine/templates/attributes.hpp"
#include "engine/ui/image_mesh.hpp"
#include "engine/ui/wording.hpp"

namespace engine::ui {

REGISTER_TAG(Image, "image");

void Image::set_sprite(const Sprite* sprite) {
    sprite_ = sprite;
    plain_ = false;
    lettering_.clear();
}

void Image::set_sprite(std::string_view path) {
    set_sprite(resources().sprite(path));
}

void Image::set_lettering(std::string name) {
    // This clears lettering_, so the name is stored only afterwards. The parameter is a copy,
    // which keeps it intact when follow_language passes lettering_ itself.
    set_sprite(wording().lettering(name));
    lettering_ = std::move(name);
    if (native_)
        set_native_size();
    if (!std::exchange(listening_, true))
        wording().on_change(this, &Image::follow_language);
}

void Image::follow_language() {
    if (!lettering_.empty())
        set_lettering(lettering_);
}

void Image::set_native_size() {
    native_ = true;
    if (sprite_)
        object().set_size(sprite_->size);
}

void Image::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    fit = attributes.choice<Fit>("fit", {"stretch", "contain", "cover", "tile"});
    fill = attributes.number("fill", 1);
    fill_from =
        attributes.choice<FillFrom>("fill-from", {"left", "right", "bottom", "top", "clockwise", "anticlockwise"});
    blend = attributes.choice<Blend>("blend", {"normal", "add"});
    grey = attributes.flag("grey");
    slice_scale = attributes.number("slice-scale", 1);
    // Must come before the sprite is set, since set_sprite resets it.
    plain_ = attributes.has("colour");

    const glm::bvec2 stretched = glm::notEqual(object().anchors().min, object().anchors().max);
    native_ = !attributes.has("size") && !glm::any(stretched) && !object().pinned_to_screen();
    if (attributes.has("sprite"))
        set_sprite(attributes.text("sprite"));
    if (attributes.has("lettering"))
        set_lettering(attributes.text("lettering"));
    // A stretched axis keeps the object's size and the other takes the sprite's: a 64 by 32 sprite
    // stretched across a width of 300 becomes 300 by 32.
    if (sprite_ && !attributes.has("size"))
        object().set_size(glm::mix(sprite_->size, object().size(), stretched));
}

void Image::draw(Painter& painter) const {
    if (!sprite_ && !plain_)
        return;
    DrawMesh mesh{sprite_, image_mesh(*this, object().rect()), blend, grey};
    for (const auto& behaviour : object().behaviours())
        if (const auto* effect = dynamic_cast<const MeshEffect*>(behaviour.get()); effect && behaviour->enabled())
            effect->modify(mesh.triangles);
    painter.mesh(std::move(mesh));
}

} // namespace engine::ui
