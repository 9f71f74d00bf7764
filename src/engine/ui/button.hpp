#pragma once

#include "engine/animation/tween.hpp"
#include "engine/core/colour.hpp"
#include "engine/scene/input.hpp"

#include <optional>
#include <vector>

namespace engine {
struct Sprite;
}

namespace engine::ui {

/// Something to press. It gives way under the pointer, and its image greys or changes while it is not interactable;
/// with a changed image, its labels can change their colours too.
class Button : public Behaviour, public PointerHandler {
public:
    Signal<> on_click;

    bool interactable() const { return interactable_; }
    void set_interactable(bool interactable);
    /// The template asks for no click sound.
    bool silent() const { return silent_; }

    void configure(const Attributes& attributes) override;
    bool covers(const SceneObject& object, Vec2 screen_point) const override;
    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_up(const PointerEvent& event) override;
    void on_pointer_click(const PointerEvent& event) override;

protected:
    bool accepts(const PointerEvent& event) const { return interactable_ && event.button == PointerButton::Primary; }

    void on_create() override;

private:
    struct Look {
        Colour colour;
        std::optional<Colour> colour_low;
        Colour outline;
        bool operator==(const Look&) const = default;
    };

    void on_disable() override;
    void squeeze(bool pressed);
    /// Puts the disabled look on the texts below it, or gives back what they wore, unless they have changed since.
    void dress_labels(bool disabled);

    std::optional<Look> disabled_label_;
    std::vector<std::pair<const SceneObject*, Look>> enabled_labels_;
    bool dressed_ = false;
    const Sprite* enabled_sprite_ = nullptr;
    const Sprite* disabled_sprite_ = nullptr;
    Tween squeezing_;
    float press_scale_ = 0.94f;
    float least_touch_ = 88;
    bool interactable_ = true;
    bool silent_ = false;
};

/// A button with two states. Of the toggles of one group below one grandparent, only one is on.
class Toggle : public Button {
public:
    Signal<bool> on_change;

    bool is_on() const { return on_; }
    /// Tells the listeners when the state changes.
    void set_on(bool on);

    void configure(const Attributes& attributes) override;
    void on_pointer_click(const PointerEvent& event) override;

private:
    void on_create() override {
        Button::on_create();
        show();
    }
    void show();
    void switch_off_others(const SceneObject& below);

    std::string group_;
    bool on_ = false;
};

} // namespace engine::ui
