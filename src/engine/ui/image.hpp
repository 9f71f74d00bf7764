#pragma once

#include "engine/scene/graphic.hpp"

namespace engine::ui {

enum class Fit { Stretch, Contain, Cover, Tile };
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite, or a plain colour, in its object's rectangle: on the canvas or anywhere in the world.
class Image : public Graphic {
public:
    Fit fit = Fit::Stretch;
    float fill = 1; ///< the fraction that is shown; a nine-sliced bar keeps its round end
    FillFrom fill_from = FillFrom::Left;
    Blend blend = Blend::Normal;
    bool grey = false;
    float slice_scale = 1;

    const Sprite* sprite() const { return sprite_; }
    /// With none it shows nothing.
    void set_sprite(const Sprite* sprite);
    void set_sprite(std::string_view path);
    /// Shows a worded picture, and follows the language from then on.
    void set_lettering(std::string name);
    /// Gives the object the sprite's size; a worded picture keeps to it when the language changes.
    void set_native_size();

    void configure(const Attributes& attributes) override;
    void draw(Painter& painter) const override;

private:
    void follow_language();

    const Sprite* sprite_ = nullptr;
    std::string lettering_;
    bool plain_ = true;
    bool native_ = false;
    bool listening_ = false;
};

} // namespace engine::ui
