#pragma once

#include "engine/scene/field.hpp"
#include "engine/scene/input.hpp"

namespace engine::ui {

/// A window onto larger content, which is dragged, flung or wheeled along one axis. Code may move and resize the
/// content freely: it glides back into range. Content smaller than the window rests at the top or the left.
class ScrollView : public Behaviour, public PointerHandler {
public:
    SceneObject& content() const;
    /// False while it has neither its `scroll_content` nor a first child.
    bool has_content() const;
    void set_content(SceneObject& content);
    /// 0 is the top or the left end, 1 the other.
    float position() const;
    void set_position(float fraction);
    /// Scrolls just far enough to show an object of the content.
    void reveal(const SceneObject& item);

    void configure(const Attributes& attributes) override;
    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_drag(const PointerEvent& event) override;
    void on_pointer_up(const PointerEvent& event) override;
    bool takes_drag(Vec2 travel) const override;
    bool keeps_drag() const override { return true; }
    bool on_wheel(float notches) override;

private:
    void on_late_frame() override;
    Rect bounds_of(const SceneObject& item) const;
    /// How far the content has been scrolled from its start, and how far it can be.
    float travelled() const;
    float range() const;
    /// Turns a move of the content along the axis into travel, or travel into a move: a row travels on as its content
    /// moves left, a column as its content moves up.
    float forwards(float distance) const { return axis_ == 0 ? -distance : distance; }
    void advance(float distance);
    void glide();
    void place_thumb() const;

    Field<SceneObject> content_{this, "scroll_content", Need::Optional};
    Field<SceneObject> thumb_{this, "scroll_thumb", Need::Optional};
    int axis_ = 1;
    float speed_ = 0;
    float dragged_this_frame_ = 0;
    bool held_ = false;
};

} // namespace engine::ui
