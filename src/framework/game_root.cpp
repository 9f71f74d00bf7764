#include "framework/game_root.hpp"

#include "engine/core/services.hpp"
#include "engine/core/type_name.hpp"

#include <map>
#include <typeindex>

namespace FrameWork {

REGISTER_BEHAVIOUR(GameRoot);
REGISTER_BEHAVIOUR(MonoComponent);

namespace {

struct Registry {
    std::map<std::type_index, engine::Ref<ComponentBase>> m_ComponentBaseDic;
};

} // namespace

std::string ComponentBase::Name() const {
    return engine::type_name(typeid(*this));
}

void ComponentBase::on_create() {
    GameRoot::SetComponent(*this);
}

void GameRoot::SetComponent(ComponentBase& componentBase) {
    if (!engine::service<Registry>().m_ComponentBaseDic.emplace(typeid(componentBase), componentBase).second)
        engine::log::warning("组件'{}'已经被添加", componentBase.Name());
    engine::log::info("设置组件{}", componentBase.Name());
}

ComponentBase& GameRoot::find(const std::type_info& type) {
    const auto& components = engine::service<Registry>().m_ComponentBaseDic;
    if (!components.contains(type))
        throw std::logic_error(components.empty() ? "组件没有初始化" : "没有该组件");
    return *components.at(type);
}

} // namespace FrameWork
