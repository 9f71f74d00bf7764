/*
 * Keeps the tree of scene objects: who is whose child, which objects are shown and which
 * behaviours they carry. Parents own their children through raw pointers, and link() is the one
 * place that moves an object from one parent to another. set_parent() and set_active() end in
 * wake(), which settles the shown flags from here down before it lets the behaviours react.
 * destroy() merely queues an object; the world later calls retire(), which runs on_destroy and
 * frees it.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/core/type_name.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(std::string object_name) : name(std::move(object_name)) {}

SceneObject::~SceneObject() {
    expire();
    for (const auto& behaviour : behaviours_)
        *behaviour->life() = false;
    // A child's destructor does not unlink it from its parent, so this list stays unchanged while
    // it is walked.
    for (SceneObject* owned : children_)
        delete owned;
}

SceneObject* SceneObject::parent() const {
    // The world's root has no parent of its own, so an object directly below it reports none.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void SceneObject::link(SceneObject* parent) {
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    // Has to follow the assignment above, since parent() reads parent_.
    holder_ = this->parent();
    if (parent_)
        parent_->children_.push_back(this);
}

void SceneObject::set_parent(SceneObject* parent) {
    // Checked before anything changes: a loop in the tree would make the recursion in path() and
    // refresh_shown() endless.
    if (parent && parent->is_within(*this))
        throw std::logic_error(path() + " cannot become a child of itself");
    link(parent ? parent : &world().root());
    wake();
}

SceneObject& SceneObject::add_child(std::string child_name) {
    auto* added = new SceneObject(std::move(child_name));
    added->link(this);
    // The new object is switched on and has no behaviours yet, so copying the flag does the work
    // of wake().
    added->shown_ = shown_;
    return *added;
}

void SceneObject::set_sibling_index(std::size_t index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index is clamped after the removal: with three siblings, index 5 becomes 2, the last
    // place.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void SceneObject::move_to_front() {
    set_sibling_index(parent_->children_.size());
}

bool SceneObject::is_within(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

std::string SceneObject::path() const {
    return parent() ? parent()->path() + '/' + name : name;
}

SceneObject* SceneObject::find(std::string_view child_path) const {
    // A name may itself hold slashes: an instance is often named after its template's path.
    for (SceneObject* candidate : children_) {
        if (!child_path.starts_with(candidate->name))
            continue;
        // For "frame/title" a child "frame" leaves "/title" and is searched for "title". For
        // "frames" it leaves "s", which is no match, and the next child is tried.
        const std::string_view rest = child_path.substr(candidate->name.size());
        if (rest.empty())
            return candidate;
        if (SceneObject* deeper = rest.front() == '/' ? candidate->find(rest.substr(1)) : nullptr)
            return deeper;
    }
    return nullptr;
}

SceneObject* SceneObject::find_below(std::string_view child_path) const {
    SceneObject* found = find(child_path);
    for (auto next = children_.begin(); !found && next != children_.end(); ++next)
        found = (*next)->find_below(child_path);
    return found;
}

SceneObject& SceneObject::at(std::string_view child_path) const {
    if (SceneObject* found = find_below(child_path))
        return *found;
    throw std::logic_error(fmt::format("there is no '{}' below {}", child_path, path()));
}

void SceneObject::fail_without(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", path(), type_name(type)));
}

void SceneObject::set_active(bool active) {
    if (std::exchange(active_, active) != active)
        wake();
}

void SceneObject::refresh_shown() {
    // The parent's flag must be settled first, which is why the recursion runs from the top down.
    const bool was_shown = std::exchange(shown_, active_ && (!parent_ || parent_->shown_));
    if (was_shown && !shown_)
        for (const auto& behaviour : behaviours_)
            behaviour->stop_routines();
    for (SceneObject* below : children_)
        below->refresh_shown();
}

void SceneObject::wake() {
    refresh_shown();
    // All flags below are final before the first callback runs. The list is a copy, so callbacks
    // may add behaviours without upsetting the loop.
    for (Behaviour* behaviour : behaviours_below())
        behaviour->refresh_running();
}

std::vector<Behaviour*> SceneObject::behaviours_below() const {
    std::vector<Behaviour*> all;
    visit([&](const SceneObject& object) {
        for (const auto& behaviour : object.behaviours_)
            all.push_back(behaviour.get());
        return true;
    });
    return all;
}

Behaviour& SceneObject::attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->object_ = this;
    return *behaviours_.emplace_back(std::move(behaviour));
}

void SceneObject::destroy() {
    // The flag keeps an object from being queued twice.
    if (!std::exchange(doomed_, true))
        world().doomed_.emplace_back(this);
}

void SceneObject::destroy_children() {
    for (SceneObject* below : children_)
        below->destroy();
}

void SceneObject::keep_across_scenes() {
    kept_ = true;
    // A scene load looks at kept_ on the root's direct children alone, so a nested object has to
    // be lifted there.
    if (parent())
        set_parent(nullptr);
}

void SceneObject::retire() {
    // Switching off comes first, so routines are stopped before on_destroy runs.
    set_active(false);
    for (Behaviour* behaviour : behaviours_below())
        if (behaviour->created_)
            log::contain([&] { behaviour->on_destroy(); });
    // Takes it off its parent's list, or the parent would delete it a second time.
    link(nullptr);
    delete this;
}

} // namespace engine
