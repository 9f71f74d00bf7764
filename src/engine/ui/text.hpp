#pragma once

#include "engine/scene/graphic.hpp"

namespace engine::ui {

/// A text in its object's rectangle.
class Text : public Graphic {
public:
    Font font = Font::Bold;
    float font_size = 32;
    Vec2 align{0.5f};
    bool wrap = false;
    bool rich = true;
    std::optional<Colour> colour_low;
    Colour outline = transparent;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    void set_number(long long number) { set_text(std::to_string(number)); }
    /// Shows the text of an id, and follows the language from then on.
    void set_text_id(std::string id);

    const TextLayout& layout() const;
    /// Where the layout's origin lies in the object's units.
    Vec2 origin() const { return object().rect().point(align); }
    /// Gives the object the text's width or height, when the template asks for that.
    void hug();

    void configure(const Attributes& attributes) override;
    void draw(Painter& painter) const override;

private:
    enum class Hug { None, Width, Height };
    TextFormat format() const;
    void change(std::string text);

    std::string text_;
    std::string id_;
    std::optional<float> min_size_;
    float line_height_ = TextFormat{}.line_height;
    float outline_width_ = 0;
    float drop_ = 0;
    Hug hug_ = Hug::None;
    float widest_ = 0; ///< of a text that hugs its width; 0 sets no limit
    bool listening_ = false;
    mutable std::shared_ptr<const TextLayout> layout_;
    mutable TextFormat laid_out_as_;
};

} // namespace engine::ui
