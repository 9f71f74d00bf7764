/*
 * Holds a string with its formatting and lays it out only when someone asks. The layout is cached
 * beside the format it was made for, so changing a field that format reads is noticed at the next
 * request, while a new string must drop the cache itself, which change does. Fixed and worded text
 * both end in change, and an id that is still set lets the text follow the wording.
 */
#include "engine/ui/text.hpp"

#include "engine/templates/attributes.hpp"
#include "engine/ui/wording.hpp"

namespace engine::ui {

REGISTER_TAG(Text, "text");

namespace {
constexpr float usual_least_size = 0.6f; // of the font size
}

void Text::change(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layout_.reset();
    // Comes after the reset, so the object is sized by the new text.
    hug();
}

void Text::set_text(std::string text) {
    // Cuts the tie to the wording: the listener stays registered but does nothing while the id is
    // empty.
    id_.clear();
    change(std::move(text));
}

void Text::set_text_id(std::string id) {
    id_ = std::move(id);
    change(wording().text(id_));
    // Registered once; the listener reads id_ when it runs, so it serves later ids too.
    if (!std::exchange(listening_, true))
        wording().on_change(this, [this] {
            if (!id_.empty())
                change(wording().text(id_));
        });
}

void Text::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    font = attributes.choice<Font>("font", {"bold", "regular", "display"});
    font_size = attributes.number("font-size", font_size);
    if (attributes.has("min-size"))
        min_size_ = attributes.number("min-size");
    if (attributes.has("colour-low"))
        colour_low = attributes.colour("colour-low");
    outline = attributes.colour("outline", outline);
    // The attribute is the width of a stroke along the letters' edge, half of which they cover.
    outline_width_ = attributes.number("outline-width", 0.2f) / 2;
    drop_ = attributes.number("drop");
    align = attributes.point("align");
    wrap = attributes.flag("wrap");
    rich = attributes.flag("rich", true);
    line_height_ = attributes.number("line-height", line_height_);
    hug_ = attributes.choice<Hug>("hug", {"none", "width", "height"});
    // Kept before set_text below, which may hug and overwrite the object's width.
    widest_ = object().size().x;

    set_text(attributes.text("value"));
    if (attributes.has("id"))
        set_text_id(attributes.text("id"));
}

TextFormat Text::format() const {
    Vec2 box = glm::max(object().size(), 0.f);
    // A hugged axis must not be laid out in the size that hugging gave it, or a short text would
    // narrow the box for the longer one after it.
    if (hug_ == Hug::Width)
        box.x = widest_;
    else if (hug_ == Hug::Height)
        box.y = 0;
    // The least size never exceeds the font size: a font size of 50 gives 30 by default, and a
    // min-size of 80 is cut to 50.
    return {.font = font,
            .size = font_size,
            .min_size = std::min(min_size_.value_or(font_size * usual_least_size), font_size),
            .box = box,
            .align = align,
            .line_height = line_height_,
            .wrap = wrap,
            .rich = rich,
            .traditional = wording().traditional};
}

// The reference holds only until the text or the format changes.
const TextLayout& Text::layout() const {
    const TextFormat wanted = format();
    if (!layout_ || wanted != laid_out_as_) {
        layout_ = lay_out_text(text_, wanted);
        laid_out_as_ = wanted;
    }
    return *layout_;
}

void Text::hug() {
    if (hug_ != Hug::None)
        object().set_size(
            glm::mix(object().size(), layout().bounds.size(), glm::bvec2(hug_ == Hug::Width, hug_ == Hug::Height)));
}

void Text::draw(Painter& painter) const {
    // Asking for the layout here also brings layout_ up to date for the painter below.
    if (text_.empty() || layout().glyphs.empty())
        return;
    Affine transform = painter.to_screen();
    // Only the origin moves, to where the text starts; the scale and turn of the transform stay.
    transform.origin = transform(origin());
    const bool outlined = outline.a > 0;
    painter.on_screen(DrawText{
        layout_, transform, {colour, colour_low, outline, outlined ? outline_width_ : 0, outlined ? drop_ : 0}});
}

} // namespace engine::ui
