#pragma once

#include "engine/scene/field.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/image.hpp"

namespace engine::ui {

/// A value in a range, shown from left to right and set by dragging.
class Slider : public Behaviour, public PointerHandler {
public:
    Signal<float> on_change;
    bool interactable = true;

    float value() const { return value_; }
    /// Tells the listeners when the value changes.
    void set_value(float value);
    void set_range(float min, float max);

    void configure(const Attributes& attributes) override;
    bool covers(const SceneObject& object, Vec2 screen_point) const override;
    void on_pointer_down(const PointerEvent& event) override { on_pointer_drag(event); }
    void on_pointer_drag(const PointerEvent& event) override;
    bool keeps_drag() const override { return interactable; }

private:
    void on_create() override { show(); }
    void show();

    Field<Image> fill_{this, "slider_fill", Need::Optional};
    Field<SceneObject> handle_{this, "slider_handle", Need::Optional};
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
};

} // namespace engine::ui
