#pragma once

#include "engine/scene/field.hpp"
#include "engine/ui/text.hpp"

namespace Billiard {

/// A screen whose texts may read "prefix#id" in the template: when it is created, each id gives way to its text.
class PanelBase : public engine::Behaviour {
protected:
    /// An override calls this one first.
    virtual void OnPanelCreated();

    engine::FieldList<engine::ui::Text> TextAry{this, "TextAry", engine::Need::Optional};

private:
    void on_create() final { OnPanelCreated(); }
};

} // namespace Billiard
