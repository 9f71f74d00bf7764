#include "framework/pool_manager.hpp"

#include "engine/engine.hpp"
#include "engine/package/resources.hpp"

namespace game {

using namespace engine;

REGISTER_BEHAVIOUR(PoolManager);

namespace {

/// A toast, which fades and removes itself.
class Tipslife : public Behaviour {
    static constexpr float fade_seconds = 2;
    static constexpr float life_seconds = 1.1f;

    void on_start() override {
        tween::opacity(object(), 0, fade_seconds).ease(Ease::CubicIn);
        call_later("Remove", life_seconds, [this] {
            object().destroy();
            if (SceneObject* holder = world().find("TipNewObject"))
                holder->destroy();
        });
    }
};
REGISTER_BEHAVIOUR(Tipslife);

} // namespace

void PoolManager::RegisterInstance() {
    Singleton_::RegisterInstance();
    InitPool();
}

SceneObject* PoolManager::LoadPrefab(std::string_view path, std::string_view goName, SceneObject* parent) {
    const auto parked =
        std::ranges::find_if(objectPool, [&](const SceneObject* obj) { return obj && obj->name == goName; });
    if (parked != objectPool.end()) {
        SceneObject* obj = *parked;
        objectPool.erase(parked);
        obj->set_parent(parent);
        return obj;
    }
    SceneObject* obj = instantiate(path, parent);
    if (obj)
        obj->name = goName;
    return obj;
}

SceneObject* PoolManager::LoadPrefab(SceneObject& parent, std::string_view path) {
    parent.set_scale(1);
    parent.set_local_position(Vec3(0));
    parent.set_active(true);
    SceneObject* obj = LoadPrefab(path, path.substr(path.rfind('/') + 1), &parent);
    if (obj) {
        SetLocalScale(*obj);
        obj->set_active(true);
    }
    return obj;
}

SceneObject* PoolManager::LoadPrefabTips(SceneObject& parent, const std::string& tips, int stage,
                                         const std::string& index) {
    parent.set_active(true);
    SceneObject* dialog = LoadPrefab("Prefabs/BallRoom/TipsPrefab", "TipsPrefab", &parent);
    if (!dialog)
        return nullptr;
    if (!tips.empty()) {
        dialog->name = tips;
        dialog->need<TipDialog>().SetWhere(tips, parent, stage, index);
    }
    SetLocalScale(*dialog);
    dialog->set_active(true);
    return dialog;
}

void PoolManager::SetLocalScale(SceneObject& prefab) {
    prefab.set_margins({});
    prefab.set_scale(1);
}

void PoolManager::Dispose(SceneObject& obj) {
    obj.set_active(false);
    obj.set_parent(&object());
    objectPool.emplace_back(obj);
}

void PoolManager::DisposeChildren(SceneObject& tr) {
    for (SceneObject* child : std::vector(tr.children()))
        Dispose(*child);
    trim_to(maxSize);
}

void PoolManager::ClearPool() {
    trim_to(0);
}

void PoolManager::trim_to(std::size_t count) {
    for (; objectPool.size() > count; objectPool.erase(objectPool.begin()))
        if (objectPool.front())
            objectPool.front()->destroy();
}

void PoolManager::DestroyGameObj(SceneObject& obj) {
    if (obj.parent() && obj.parent()->children().size() == 1)
        obj.parent()->set_active(false);
    obj.destroy();
}

void PoolManager::AllDestroyGameObj(SceneObject& obj) {
    obj.destroy();
    if (obj.parent())
        obj.parent()->set_active(false);
}

void PoolManager::clearChessItemHide(SceneObject& obj) {
    for (SceneObject* child : std::vector(obj.children()))
        child->set_active(false);
}

const Sprite* PoolManager::LoadSprite(std::string_view spritePath) {
    return resources().sprite(spritePath);
}

void PoolManager::SetImageNativeSize(std::string_view imagePath, ui::Image& image) {
    image.set_sprite(imagePath);
    image.set_native_size();
}

void PoolManager::TipsLife(SceneObject& obj, std::string str) {
    if (const SceneObject* toast = instantiate("prefabs/TipsLife/TipLifeprefab", &obj))
        toast->child(0).child(0).need<ui::Text>().set_text(std::move(str));
}

} // namespace game
