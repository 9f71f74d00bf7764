#pragma once

#include "engine/ui/image.hpp"
#include "framework/singletons.hpp"

namespace game {

/// Mixed into the behaviour of the venue's tip dialog, which `PoolManager::LoadPrefabTips` fills through it.
class TipDialog {
public:
    virtual void SetWhere(const std::string& where, engine::SceneObject& parent, int stage, const std::string& num) = 0;

protected:
    ~TipDialog() = default;
};

/// The toolbox for templates and resources, and a pool of parked objects that are taken out again by name.
class PoolManager : public Singleton_<PoolManager> {
public:
    using SceneObject = engine::SceneObject;
    static constexpr std::size_t maxSize = 90;

    void InitPool() { objectPool.clear(); }
    /// Shows a pooled or a new instance, filling `parent`, which is itself shown at its origin and at full size.
    SceneObject* LoadPrefab(SceneObject& parent, std::string_view path);
    SceneObject* LoadPrefab(std::string_view path, std::string_view goName, SceneObject* parent = nullptr);
    SceneObject* LoadPrefabTips(SceneObject& parent, const std::string& tips, int stage, const std::string& index);
    void Dispose(SceneObject& obj);
    /// Parks all children, and trims the pool.
    void DisposeChildren(SceneObject& tr);
    void ClearPool();

    static void SetLocalScale(SceneObject& prefab);
    static void DestroyGameObj(SceneObject& obj);
    static void AllDestroyGameObj(SceneObject& obj);
    static void clearChessItemHide(SceneObject& obj);
    static const engine::Sprite* LoadSprite(std::string_view spritePath);
    /// In this engine a texture is a sprite, and a material no more than its texture.
    static const engine::Sprite* LoadTexture(std::string_view texturePath) { return LoadSprite(texturePath); }
    static const engine::Sprite* LoadMaterial(std::string_view materialPath) { return LoadSprite(materialPath); }
    static void SetImageNativeSize(std::string_view imagePath, engine::ui::Image& image);
    static SceneObject* FindChildRecursively(const SceneObject& parent, std::string_view name) {
        return parent.find_below(name);
    }
    /// A floating toast over `obj`.
    static void TipsLife(SceneObject& obj, std::string str);

private:
    void RegisterInstance() override;
    void trim_to(std::size_t count);

    std::vector<engine::Ref<SceneObject>> objectPool; ///< oldest first
};

} // namespace game
