#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/scene_object.hpp"

#include <bitset>
#include <deque>
#include <vector>

namespace engine {

struct Stacked;

enum class Key { Escape, Enter, Backspace };
enum class PointerButton { Primary, Secondary };

/// Positions are canvas units from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0}; ///< since the last event of this press
    Vec2 press_position{0};
    PointerButton button = PointerButton::Primary;
};

/// Mixed into a behaviour that answers the pointer. A press goes to the handlers of the topmost object under it that
/// has any or that `blocks`, or else of the nearest object above that one; they keep it until it is released.
class PointerHandler {
public:
    /// By default the object's rectangle.
    virtual bool covers(const SceneObject& object, Vec2 screen_point) const;
    virtual void on_pointer_down(const PointerEvent&) {}
    virtual void on_pointer_drag(const PointerEvent&) {}
    virtual void on_pointer_up(const PointerEvent&) {}
    /// After `on_pointer_up`, when the pointer is still over the object.
    virtual void on_pointer_click(const PointerEvent&) {}
    /// True takes over a press that began further down and has travelled this far; that one gets its up, no click.
    virtual bool takes_drag(Vec2 /*travel*/) const { return false; }
    /// True keeps a drag from whoever would take it over.
    virtual bool keeps_drag() const { return false; }
    /// False passes the wheel on upwards. Positive notches turn away from the user.
    virtual bool on_wheel(float /*notches*/) { return false; }

protected:
    ~PointerHandler() = default;
};

/// Mixed into a behaviour that takes typing while it has the focus.
class TypingHandler {
public:
    virtual void on_text(std::string_view text) = 0;
    /// What an input method is still putting together.
    virtual void on_composition(std::string_view text) = 0;
    virtual void on_key(Key key) = 0;
    virtual void on_focus_lost() = 0;

protected:
    ~TypingHandler() = default;
};

/// Queues what the window or the driver reports, and delivers it at the start of the next frame.
class Input {
public:
    void pointer_down(Vec2 position, PointerButton button = PointerButton::Primary);
    void pointer_move(Vec2 position);
    void pointer_up(Vec2 position);
    void wheel(Vec2 position, float notches);
    void type(std::string text);
    void compose(std::string text);
    void press(Key key);

    Vec2 pointer() const { return press_.position; }
    bool pointer_held() const { return held_; }
    /// In this frame, wherever it landed.
    bool pointer_pressed() const { return pressed_; }
    /// In this frame, unless a focused input field took it.
    bool pressed(Key key) const { return keys_[static_cast<std::size_t>(key)]; }

    /// The object that takes typing, if any.
    SceneObject* focus() const { return focus_; }
    void set_focus(SceneObject* object);

    /// The object whose handlers would get a press there; else the one that would swallow it; else none.
    SceneObject* target_at(Vec2 position) const;
    /// The same on a stack made this frame, for one who asks about many points.
    static SceneObject* target_at(Vec2 position, const std::vector<Stacked>& stack);
    void deliver();

private:
    void begin_press(Vec2 position, PointerButton button);
    void move(Vec2 position);
    void hand_over_drag();
    void end_press(Vec2 position);
    void deliver_key(Key key);
    TypingHandler* typist() const;

    std::deque<Action> queue_;
    PointerEvent press_;
    Ref<SceneObject> holder_;
    Ref<SceneObject> focus_;
    std::bitset<3> keys_;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

} // namespace engine
