#include "framework/panel_base.hpp"

#include "engine/core/strings.hpp"
#include "engine/ui/wording.hpp"

namespace Billiard {

using namespace engine;

REGISTER_BEHAVIOUR(PanelBase);

void PanelBase::OnPanelCreated() {
    log::info("localising {}", object().name);
    for (ui::Text* element : TextAry.all()) {
        std::string marked = element->text();
        std::erase(marked, ' ');
        const std::vector<std::string> pieces = split(marked, '#');
        if (pieces.size() < 2)
            continue;
        element->set_text(pieces[0] + (pieces[1].empty() ? "" : ui::wording().text(pieces[1])));
        log::info("{} {}", marked, element->text());
    }
}

} // namespace Billiard
