#pragma once

#include "engine/scene/behaviour.hpp"

namespace engine {

/// Whether a template may leave a field unbound.
enum class Need { Required, Optional };

/// A member of a behaviour that its template binds, by name, to one object or to a list of them.
class FieldBase {
public:
    FieldBase(Behaviour* owner, std::string_view name, Need need, const std::type_info& pointer_type);
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;

    std::string_view name() const { return name_; }
    const std::vector<Ref<SceneObject>>& objects() const { return objects_; }
    void bind(std::size_t index, SceneObject* object);
    /// What is wrong with the way it is bound; empty when nothing is.
    std::string fault() const;

protected:
    template <class T>
    T* find(std::size_t index) const {
        SceneObject* object = index < objects_.size() ? objects_[index].get() : nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else
            return object ? object->get<T>() : nullptr;
    }
    template <class T>
    T& need(std::size_t index) const {
        if (T* found = find<T>(index))
            return *found;
        fail_empty(index);
    }

private:
    [[noreturn]] void fail_empty(std::size_t index) const;

    std::string_view name_;
    Need need_;
    const std::type_info& pointer_type_;
    std::vector<Ref<SceneObject>> objects_;
};

/// `Field<ui::Button> btn_buy{this, "btn_buy"};` reads like a pointer. `T` is `SceneObject` or a behaviour class.
template <class T>
class Field : public FieldBase {
public:
    Field(Behaviour* owner, std::string_view name, Need need = Need::Required)
        : FieldBase(owner, name, need, typeid(T*)) {}

    T* get() const { return find<T>(0); }
    operator T*() const { return get(); }
    T* operator->() const { return &need<T>(0); }
    T& operator*() const { return need<T>(0); }
    SceneObject& object() const { return need<SceneObject>(0); }
    void set_active(bool active) const { object().set_active(active); }
};

/// A list of fields, bound as `name[0]`, `name[1]` and so on. It may have gaps.
template <class T>
class FieldList : public FieldBase {
public:
    FieldList(Behaviour* owner, std::string_view name, Need need = Need::Required)
        : FieldBase(owner, name, need, typeid(T*)) {}

    int size() const { return static_cast<int>(objects().size()); }
    /// None for a gap or beyond the end.
    T* get(int index) const { return find<T>(static_cast<std::size_t>(index)); }
    /// Never none: throws instead.
    T* operator[](int index) const { return &need<T>(static_cast<std::size_t>(index)); }
    /// Those that are there, in order.
    std::vector<T*> all() const {
        std::vector<T*> present;
        for (int index = 0; index < size(); ++index)
            if (T* found = get(index))
                present.push_back(found);
        return present;
    }
};

} // namespace engine
