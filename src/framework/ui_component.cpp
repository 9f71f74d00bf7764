/*
 * Loads screens by path, keeps the instance for each path and shows or hides it. A first opening
 * marks the path as loading and instantiates the screen under its layer when the asset arrives;
 * later ones reuse that instance. Closing only hides a screen, while destroying forgets its path
 * and withdraws a load under way.
 */
#include "framework/ui_component.hpp"

namespace Billiard {

using namespace engine;
using FrameWork::TemplateAsset;

REGISTER_BEHAVIOUR(UIComponent);

SceneObject& UIComponent::GetLevel(UILevel level) const {
    return level == UILevel::Base ? *Base : level == UILevel::PopUp ? *PopUp : *TopMost;
}

void UIComponent::OpenUI(const std::string& path, UILevel level, Opened callback) {
    // A null entry counts as not loaded, so the path is loaded again. A reused screen stays on the
    // layer it was created on, whatever level is passed.
    if (const SceneObject* screen = LoadedUIList.contains(path) ? LoadedUIList.at(path).get() : nullptr) {
        if (ActiveUIList.contains(path) && screen->active())
            return log::warning("页面{}已经打开", path);
        return show(path, callback);
    }
    if (!loading_.insert(path).second)
        return;
    FrameWork::Resource::Ins().LoadAsset<TemplateAsset>(
        path, guarded(this, [=, this, callback = std::move(callback)](const TemplateAsset& loaded) {
            // The mark is gone if DestroyUI ran meanwhile, and the asset is then ignored. Erasing
            // it before testing the asset lets a failed path be opened again.
            if (loading_.erase(path) == 0 || !loaded)
                return;
            SceneObject& screen = *(LoadedUIList[path] = loaded->instantiate(&GetLevel(level)));
            screen.set_scale(1);
            screen.set_anchored_position(Vec2(0));
            show(path, callback);
        }));
}

void UIComponent::show(const std::string& path, const Opened& callback) {
    SceneObject& screen = *LoadedUIList.at(path);
    screen.set_active(true);
    ActiveUIList.insert(path);
    if (callback)
        callback(screen);
}

void UIComponent::CloseUI(const std::string& path) {
    if (ActiveUIList.erase(path) > 0 && LoadedUIList.at(path))
        LoadedUIList.at(path)->set_active(false);
}

void UIComponent::DestroyUI(const std::string& path) {
    loading_.erase(path);
    ActiveUIList.erase(path);
    if (const auto entry = LoadedUIList.extract(path); entry && entry.mapped())
        entry.mapped()->destroy();
}

void UIComponent::DestroyAll() {
    // The key is copied because DestroyUI removes the node that owns it.
    while (!LoadedUIList.empty())
        DestroyUI(std::string(LoadedUIList.begin()->first));
}

} // namespace Billiard
