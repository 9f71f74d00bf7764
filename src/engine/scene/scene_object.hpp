#pragma once

#include "engine/core/ref.hpp"
#include "engine/scene/placement.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

/// A named node of the scene: it has a place, children and behaviours.
class SceneObject : public Tracked, public Placement {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag;
    int layer = 0;
    std::optional<int> order; ///< drawn above lower orders; by default the parent's
    float opacity = 1;        ///< of the object and all below it
    bool blocks = false;      ///< its rectangle swallows the pointer
    bool mask = false;        ///< children are cut to its rectangle
    bool off_screen = false;  ///< controls below it are meant to rest outside the screen at times
    bool floats = false;      ///< its parent's layout leaves it where it is
    float fade_out = 0;       ///< seconds for which its picture lingers once it is destroyed

    /// None at the top of the scene.
    SceneObject* parent() const;
    /// Moves it to the end of another's children, keeping its local placement. None is the top of the scene.
    void set_parent(SceneObject* parent);
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject& child(std::size_t index) const { return *children_.at(index); }
    SceneObject& add_child(std::string child_name);
    void set_sibling_index(std::size_t index);
    void move_to_front();
    bool is_within(const SceneObject& ancestor) const;
    std::string path() const;

    /// The child of that name, or the object at a path such as "frame/title".
    SceneObject* find(std::string_view child_path) const;
    /// The same anywhere below: a direct child first, then branch by branch.
    SceneObject* find_below(std::string_view child_path) const;
    /// As `find_below`, for an object that must be there.
    SceneObject& at(std::string_view child_path) const;
    template <class T>
    T& at(std::string_view child_path) const {
        return at(child_path).need<T>();
    }

    /// Calls `enter` for this object and all below it, parents first; false from it skips that object's children.
    template <class Enter>
    void visit(const Enter& enter) const {
        if (enter(const_cast<SceneObject&>(*this)))
            for (const SceneObject* below : children_)
                below->visit(enter);
    }

    /// Its own switch.
    bool active() const { return active_; }
    /// Switching an object off stops the routines of all behaviours from it down.
    void set_active(bool active);
    /// Active, with all its parents.
    bool shown() const { return shown_; }

    /// Takes effect at the end of the frame; until then it is only out of the pointer's reach.
    void destroy();
    void destroy_children();
    bool doomed() const { return doomed_; }
    /// Lifts it to the top of the scene, where scene loads leave it alone.
    void keep_across_scenes();

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    /// Adds a behaviour, whose `on_create` runs at once when the object is shown.
    template <class T>
    T& add() {
        auto& added = static_cast<T&>(attach(std::make_unique<T>()));
        wake();
        return added;
    }
    template <class T>
    T* get() const {
        for (const auto& behaviour : behaviours_)
            if (T* match = dynamic_cast<T*>(behaviour.get()))
                return match;
        return nullptr;
    }
    /// As `get`, for a behaviour that must be there.
    template <class T>
    T& need() const {
        if (T* match = get<T>())
            return *match;
        fail_without(typeid(T));
    }
    /// On this object or the first below it that has one.
    template <class T>
    T* get_below() const {
        T* match = get<T>();
        for (auto next = children_.begin(); !match && next != children_.end(); ++next)
            match = (*next)->get_below<T>();
        return match;
    }
    /// On this object or the nearest above it that has one.
    template <class T>
    T* get_above() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->get_above<T>();
    }

    /// For whoever builds objects: adds a behaviour that sleeps until `wake`.
    Behaviour& attach(std::unique_ptr<Behaviour> behaviour);
    /// Runs the callbacks that are due here and below, after a change in what is shown.
    void wake();

private:
    friend class World;
    [[noreturn]] void fail_without(const std::type_info& type) const;
    void link(SceneObject* parent);
    void refresh_shown();
    std::vector<Behaviour*> behaviours_below() const;
    void retire();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_; ///< owned
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    bool active_ = true;
    bool shown_ = true;
    bool doomed_ = false;
    bool kept_ = false;
};

/// Makes the template at a resource path under `parent` (none: the top of the scene). Its fields are bound and its
/// shown behaviours created by the time this returns. None, and a line in the log, when there is no such template.
Ref<SceneObject> instantiate(std::string_view path, SceneObject* parent = nullptr);

} // namespace engine
