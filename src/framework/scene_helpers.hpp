#pragma once

#include "engine/scene/graphic.hpp"
#include "engine/scene/input.hpp"
#include "framework/singletons.hpp"

#include <map>

/// Small behaviours that screens and effects share.
namespace game {

/// Destroys its object after a delay that its owner gives.
class DelayDeleteMyself : public engine::Behaviour {
public:
    void setDelayDeleteTime(float fWaitTime) {
        call_later("DeleteMyself", fWaitTime, &DelayDeleteMyself::DeleteMyself);
    }
    void DeleteMyself() { object().destroy(); }
};

class AutoDeleteMyself : public DelayDeleteMyself {
    static constexpr float life_seconds = 1.5f;
    void on_create() override { setDelayDeleteTime(life_seconds); }
};

/// Makes a plain image answer the pointer.
class EventTriggerListener : public engine::Behaviour, public engine::PointerHandler {
public:
    using VoidDelegate = std::function<void(engine::SceneObject&)>;
    VoidDelegate onClick, onPress, DesPress;

    /// The object's listener, which is added when it has none.
    static EventTriggerListener& Get(engine::SceneObject& go);

    void on_pointer_click(const engine::PointerEvent&) override { run(onClick); }
    void on_pointer_down(const engine::PointerEvent&) override { run(onPress); }
    void on_pointer_up(const engine::PointerEvent&) override { run(DesPress); }

private:
    void run(VoidDelegate callback) const;
};

/// Colours the image on its object along one axis. Its attributes are `gradient` (colours, evenly spread),
/// `gradient-type` and `gradient-offset`.
class UIGradient : public engine::Behaviour, public engine::MeshEffect {
public:
    enum class Type { Vertical, Horizontal };

    Type GradientType = Type::Vertical;
    float Offset = 0;
    std::vector<engine::Colour> gradient;

    void configure(const engine::Attributes& attributes) override;
    void modify(std::vector<engine::Vertex>& vertexList) const override;
};

/// Tells three shapes of an upright screen apart.
class CommandMethod : public Singleton_<CommandMethod> {
public:
    int GetIphoneDevice();
    bool OutsideScreen(engine::Vec3 position);

private:
    int _iphoneDevice = -1;
};

template <class T1, class T2, class T3>
struct MultiKeyDictionary : std::map<T1, std::map<T2, T3>> {
    bool ContainsKey(const T1& key1, const T2& key2) const {
        return this->contains(key1) && this->at(key1).contains(key2);
    }
};

} // namespace game
