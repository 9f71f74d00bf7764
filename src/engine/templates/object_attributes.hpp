#pragma once

namespace engine {

class Attributes;
class SceneObject;

/// Sets up a new object by the attributes that every element may have.
void configure_object(SceneObject& object, const Attributes& attributes);

} // namespace engine
