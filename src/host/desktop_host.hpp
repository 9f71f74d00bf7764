#pragma once

#include "engine/host/host.hpp"
#include "engine/scene/scene_object.hpp"

namespace desktop {

/// Stands in for the phone's host application, with plainly labelled sheets of its own: no advert is shown and no
/// money is taken.
class DesktopHost : public engine::Host {
public:
    std::string call(std::string_view host_class, std::string_view method,
                     const engine::HostArguments& arguments) override;
    /// Shows the quit sheet, in place of any other, which is cancelled.
    void ask_to_quit();

private:
    void show(std::string_view sheet);

    engine::Ref<engine::SceneObject> sheet_;
    std::string_view shown_;
};

} // namespace desktop
