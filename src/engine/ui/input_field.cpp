/*
 * Collects typed text and shows it through a label, with a caret behind it. Committed input ends
 * in set_text, which stores it, refreshes the label and then signals, while a composition still in
 * progress is only displayed and never enters text_. The caret is placed once a frame from the
 * label's layout, so it follows whatever show last put there.
 */
#include "engine/ui/input_field.hpp"

#include "engine/core/strings.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

namespace engine::ui {

REGISTER_TAG(InputField, "input");

namespace {

constexpr std::size_t longest_text = 256; // characters, when the template sets no limit
constexpr std::uint64_t blink_frames = 32;
constexpr float caret_width = 3;

/// The thin bar after the last character.
class Caret : public Graphic {
public:
    void draw(Painter& painter) const override {
        DrawMesh mesh;
        add_quad(mesh.triangles, object().rect(), {}, colour);
        painter.mesh(std::move(mesh));
    }
};

} // namespace

void InputField::configure(const Attributes& attributes) {
    limit = attributes.integer("limit");
    accept_ = attributes.choice<Accept>("accept", {"any", "digits", "number", "alphanumeric"});
}

void InputField::on_create() {
    label_->rich = false;
    label_->wrap = false;
    caret_ = label_.object().add_child("caret");
    caret_->add<Caret>().colour = label_->colour;
    caret_->set_active(false);
    show();
}

void InputField::set_text(std::string text) {
    // The comparison runs after the exchange, so it sets the old text against the new. The label
    // is refreshed before listeners run, and one that sets the text again therefore leaves the
    // label right.
    const bool changed = std::exchange(text_, std::move(text)) != text_;
    show();
    if (changed)
        on_change.emit(text_);
}

void InputField::focus() {
    world().input().set_focus(&object());
}

bool InputField::focused() const {
    return world().input().focus() == &object();
}

bool InputField::accepts(char32_t character) const {
    const bool digit = character >= U'0' && character <= U'9';
    // Setting bit 0x20 turns an ASCII capital into its small letter, 0x41 into 0x61, so one range
    // serves both.
    const bool letter = (character | 0x20) >= U'a' && (character | 0x20) <= U'z';
    switch (accept_) {
    case Accept::Digits: return digit;
    case Accept::Number: return digit || character == U'-' || character == U'.';
    case Accept::Alphanumeric: return digit || letter;
    default: return character >= U' ' && character != 0x7F;
    }
}

void InputField::on_text(std::string_view typed) {
    // Decoded so that the limit counts characters and not bytes. Input beyond it is dropped: with
    // a limit of 5, "abc" and then "defg" gives "abcde".
    std::u32string characters = decode_utf8(text_);
    for (const char32_t character : decode_utf8(typed))
        if (accepts(character) && characters.size() < (limit > 0 ? static_cast<std::size_t>(limit) : longest_text))
            characters += character;
    // Cleared before set_text, or show would append the composed text to its committed form.
    composition_.clear();
    set_text(encode_utf8(characters));
}

void InputField::on_composition(std::string_view text) {
    composition_ = text;
    show();
}

void InputField::on_key(Key key) {
    if (key != Key::Backspace)
        return world().input().set_focus(nullptr);
    const std::u32string characters = decode_utf8(text_);
    // Takes off a whole code point, and leaves the text alone while a composition is open.
    if (!characters.empty() && composition_.empty())
        set_text(encode_utf8(std::u32string_view(characters).substr(0, characters.size() - 1)));
}

void InputField::on_focus_lost() {
    on_composition({});
    // A copy, so that a listener that changes the text does not alter what the next one receives.
    on_end_edit.emit(std::string(text_));
}

void InputField::show() {
    // Of a text that is too long for the field, the end is shown.
    const std::u32string characters = decode_utf8(text_ + composition_);
    std::u32string_view shown = characters;
    // Drops one character from the front and lays out again until the rest fits or nothing is
    // left. Only the label is shortened; text_ stays whole.
    for (label_->set_text(encode_utf8(shown)); !shown.empty() && label_->layout().overflows;) {
        shown.remove_prefix(1);
        label_->set_text(encode_utf8(shown));
    }
    // Judged by the full text, so a field too narrow for any character does not bring the hint
    // back.
    if (hint_)
        hint_->set_active(characters.empty());
}

void InputField::on_late_frame() {
    // Counts the world's frames, not those since the focus came: shown for 32, hidden for 32.
    caret_->set_active(focused() && world().frame() / blink_frames % 2 == 0);
    if (!caret_->active())
        return;
    caret_->set_size({caret_width, label_->layout().size * 1.1f});
    caret_->set_local_position(Vec3(label_->origin() + label_->layout().end + Vec2(caret_width, 0), 0));
}

} // namespace engine::ui
