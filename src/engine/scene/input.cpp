/*
 * Queues pointer, wheel and keyboard reports as closures and runs them in order in deliver(). A
 * press finds its target from the top of the stack down; that holder then gets the drags and the
 * release, unless an ancestor takes the drag over. Text goes to the typing handler of the focused
 * object, and so do keys, which are recorded for pressed() only when there is no such handler. The
 * pressed flag and the keys last until the next deliver().
 */
#include "engine/scene/input.hpp"

#include "engine/scene/stacking.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <ranges>

namespace engine {

namespace {

// The handlers are gathered before any is called, so callbacks don't run while the object's
// behaviours are being walked. An absent or hidden object has none.
std::vector<PointerHandler*> handlers_of(const SceneObject* object) {
    std::vector<PointerHandler*> handlers;
    if (object && object->shown())
        for (const auto& behaviour : object->behaviours())
            if (auto* handler = dynamic_cast<PointerHandler*>(behaviour.get()); handler && behaviour->enabled())
                handlers.push_back(handler);
    return handlers;
}

template <class Question>
bool any_handler(const SceneObject* object, Question question) {
    return std::ranges::any_of(handlers_of(object), [&](PointerHandler* handler) { return question(*handler); });
}

void tell(const SceneObject* object, void (PointerHandler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (PointerHandler* handler : handlers_of(object))
        log::contain([&] { (handler->*callback)(event); });
}

bool catches(const Stacked& stacked, Vec2 position) {
    const SceneObject& object = *stacked.object;
    if (stacked.doomed || !stacked.clip.contains(position))
        return false;
    // The point goes back through the inverse transform, so a turned or scaled object is tested
    // against its own upright rectangle.
    if (object.blocks && object.rect().contains(stacked.to_screen.inverse()(position)))
        return true;
    return any_handler(&object, [&](const PointerHandler& handler) { return handler.covers(object, position); });
}

} // namespace

bool PointerHandler::covers(const SceneObject& object, Vec2 screen_point) const {
    return object.rect().contains(object.to_screen().inverse()(screen_point));
}

void Input::pointer_down(Vec2 position, PointerButton button) {
    queue_.emplace_back([=, this] { begin_press(position, button); });
}

void Input::pointer_move(Vec2 position) {
    queue_.emplace_back([=, this] { move(position); });
}

void Input::pointer_up(Vec2 position) {
    queue_.emplace_back([=, this] { end_press(position); });
}

void Input::wheel(Vec2 position, float notches) {
    queue_.emplace_back([=, this] {
        const auto turns = [&](PointerHandler& handler) { return handler.on_wheel(notches); };
        const SceneObject* object = target_at(position);
        // Climbs towards the root until a handler returns true. The handlers after that one on the
        // same object aren't asked.
        while (object && !any_handler(object, turns))
            object = object->parent();
    });
}

void Input::type(std::string text) {
    queue_.emplace_back([this, text = std::move(text)] {
        if (TypingHandler* handler = typist())
            handler->on_text(text);
    });
}

void Input::compose(std::string text) {
    queue_.emplace_back([this, text = std::move(text)] {
        if (TypingHandler* handler = typist())
            handler->on_composition(text);
    });
}

void Input::press(Key key) {
    queue_.emplace_back([=, this] { deliver_key(key); });
}

void Input::deliver() {
    keys_.reset();
    pressed_ = released_ = false;
    // Done before the queue runs, so that typing doesn't reach a field that has been hidden since.
    if (focus_ && !focus_->shown())
        set_focus(nullptr);
    // What follows a release waits for the next frame, so that a second tap meets what the first one left behind.
    while (!queue_.empty() && !released_) {
        // Taken off the queue before it runs, so an action that fails isn't run again.
        const Action event = std::move(queue_.front());
        queue_.pop_front();
        log::contain(event);
    }
}

SceneObject* Input::target_at(Vec2 position) const {
    return target_at(position, stack_up(world().root()));
}

SceneObject* Input::target_at(Vec2 position, const std::vector<Stacked>& stack) {
    for (auto next = stack.rbegin(); next != stack.rend(); ++next) {
        const Stacked& stacked = *next;
        if (!catches(stacked, position))
            continue;
        // For a blocking label inside a button, the label catches the point and the climb returns
        // the button. With no handler on the way up, the label itself is returned and swallows the
        // press.
        for (SceneObject* object = stacked.object; object; object = object->parent())
            if (!handlers_of(object).empty())
                return object;
        return stacked.object;
    }
    return nullptr;
}

void Input::begin_press(Vec2 position, PointerButton button) {
    if (held_)
        return;
    held_ = pressed_ = true;
    press_ = {position, Vec2(0), position, button};
    holder_ = target_at(position);
    // Comes before on_pointer_down, so that a focus set by that callback stands.
    if (holder_ != focus_)
        set_focus(nullptr);
    tell(holder_, &PointerHandler::on_pointer_down, press_);
}

void Input::move(Vec2 position) {
    // The position is kept up to date even when nothing is held, because pointer() reports it.
    // Moving from (10, 5) to (13, 5) gives a delta of (3, 0).
    press_.delta = position - std::exchange(press_.position, position);
    if (!held_ || press_.delta == Vec2(0))
        return;
    hand_over_drag();
    tell(holder_, &PointerHandler::on_pointer_drag, press_);
}

void Input::hand_over_drag() {
    if (!holder_ || any_handler(holder_, [](const PointerHandler& handler) { return handler.keeps_drag(); }))
        return;
    const auto takes = [&](const PointerHandler& handler) {
        // The travel is measured from where the press began, not from the last event, so ten moves
        // of 1 unit can pass a threshold of 10.
        return handler.takes_drag(press_.position - press_.press_position);
    };
    for (SceneObject* above = holder_->parent(); above; above = above->parent()) {
        if (any_handler(above, takes)) {
            // The ancestor is already the holder when the old one gets its up. The drag that
            // move() sends next therefore goes to the ancestor, after its down.
            tell(std::exchange(holder_, above), &PointerHandler::on_pointer_up, press_);
            tell(holder_, &PointerHandler::on_pointer_down, press_);
            return;
        }
    }
}

void Input::end_press(Vec2 position) {
    if (!held_)
        return;
    // Delivers any remaining travel as a last drag, which may still hand the press over, so the
    // holder is read only afterwards.
    move(position);
    held_ = false;
    released_ = true;
    const Ref<SceneObject> holder = std::exchange(holder_, nullptr);
    // Asked before on_pointer_up, since that callback may rearrange what lies under the pointer.
    // The click gathers its handlers anew, so an object hidden by its own up gets no click.
    const bool still_over = holder && target_at(position) == holder;
    tell(holder, &PointerHandler::on_pointer_up, press_);
    if (still_over)
        tell(holder, &PointerHandler::on_pointer_click, press_);
}

TypingHandler* Input::typist() const {
    return focus_ ? focus_->get<TypingHandler>() : nullptr;
}

void Input::set_focus(SceneObject* object) {
    if (focus_ == object)
        return;
    // Looked up while the old focus still stands, but told after the change, so on_focus_lost()
    // already sees the new focus.
    TypingHandler* former = typist();
    focus_ = object;
    if (former)
        log::contain([&] { former->on_focus_lost(); });
}

void Input::deliver_key(Key key) {
    if (TypingHandler* handler = typist())
        handler->on_key(key);
    else
        keys_.set(static_cast<std::size_t>(key));
}

} // namespace engine
