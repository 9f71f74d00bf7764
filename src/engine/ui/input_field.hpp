#pragma once

#include "engine/scene/field.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

/// One line of typed text. It takes the focus when pressed and gives it up on Enter, Escape or a press elsewhere.
class InputField : public Behaviour, public PointerHandler, public TypingHandler {
public:
    Signal<const std::string&> on_change;
    Signal<const std::string&> on_end_edit;
    int limit = 0; ///< in characters; 0 sets none

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    void focus();

    void configure(const Attributes& attributes) override;
    void on_pointer_down(const PointerEvent&) override { focus(); }
    void on_text(std::string_view typed) override;
    void on_composition(std::string_view text) override;
    void on_key(Key key) override;
    void on_focus_lost() override;

private:
    enum class Accept { Any, Digits, Number, Alphanumeric };
    void on_create() override;
    void on_late_frame() override;
    bool accepts(char32_t character) const;
    bool focused() const;
    void show();

    Field<Text> label_{this, "input_text"};
    Field<SceneObject> hint_{this, "input_hint", Need::Optional};
    Ref<SceneObject> caret_;
    std::string text_;
    std::string composition_;
    Accept accept_ = Accept::Any;
};

} // namespace engine::ui
