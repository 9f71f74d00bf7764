#pragma once

#include "engine/scene/field.hpp"
#include "framework/resource.hpp"

#include <map>
#include <set>

namespace Billiard {

enum class UILevel { Base, PopUp, TopMost };

/// Opens screens of the content package on three layers that survive scene loads.
class UIComponent : public FrameWork::ComponentBase {
public:
    using Opened = std::function<void(engine::SceneObject&)>;

    /// While a path is still loading, opening it again does nothing.
    void OpenUI(const std::string& path, UILevel level, Opened callback = {});
    void CloseUI(const std::string& path);
    void DestroyUI(const std::string& path);
    void DestroyAll();

private:
    engine::SceneObject& GetLevel(UILevel level) const;
    void show(const std::string& path, const Opened& callback);

    engine::Field<engine::SceneObject> Base{this, "Base"};
    engine::Field<engine::SceneObject> PopUp{this, "PopUp"};
    engine::Field<engine::SceneObject> TopMost{this, "TopMost"};
    std::map<std::string, engine::Ref<engine::SceneObject>> LoadedUIList;
    std::set<std::string> ActiveUIList;
    std::set<std::string> loading_;
};

} // namespace Billiard
