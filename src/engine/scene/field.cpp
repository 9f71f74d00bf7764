/*
 * Registers each field with its owner, collects the objects bound to it, and words the errors for
 * a field left unbound, bound to the wrong kind of object or read while empty.
 */
#include "engine/scene/field.hpp"

#include "engine/core/type_name.hpp"

namespace engine {

FieldBase::FieldBase(Behaviour* owner, std::string_view name, Need need, const std::type_info& pointer_type)
    : name_(name), need_(need), pointer_type_(pointer_type) {
    owner->fields_.push_back(this);
}

void FieldBase::bind(std::size_t index, SceneObject* object) {
    // Binding index 2 first grows the list to three and leaves 0 and 1 as gaps, which fault()
    // passes over.
    if (objects_.size() <= index)
        objects_.resize(index + 1);
    objects_[index] = object;
}

std::string FieldBase::fault() const {
    if (objects_.empty())
        return need_ == Need::Required ? "is not bound" : "";
    const std::string type = type_name(pointer_type_);
    if (const BehaviourClass* wanted = find_behaviour_class(type))
        for (const SceneObject* object : objects_)
            if (object && !wanted->found_on(*object))
                return fmt::format("is bound to '{}', which has no {}", object->name, type);
    return {};
}

void FieldBase::fail_empty(std::size_t index) const {
    throw std::logic_error(fmt::format("the field {}[{}] holds no {}", name_, index, type_name(pointer_type_)));
}

} // namespace engine
