/*
 * Resets the rule flags between matches and loads the layout files in the background. The loaders
 * return before the text is there, so an empty list can mean that loading is still under way.
 */
#include "game/state/match_state.hpp"

#include "engine/core/strings.hpp"
#include "framework/resource.hpp"

namespace game {

using namespace FrameWork;

namespace {

// Writes through the pointers after a wait, so their targets must outlive the routine. A missing
// asset leaves both untouched.
Routine LoadFromFile(std::string path, std::string* text, std::vector<std::string>* lines) {
    const TextAsset asset = co_await Resource::Ins().LoadAsset<TextAsset>(path);
    if (!asset)
        co_return;
    *text = *asset;
    if (text->empty())
        co_return log::info("No saving date");
    *lines = layout_lines(*text);
}

void load(std::string path, std::string& text, std::vector<std::string>& lines) {
    GameRoot::Component<MonoComponent>().StartMonoCoroutine(LoadFromFile(std::move(path), &text, &lines));
}

} // namespace

std::vector<std::string> layout_lines(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : engine::split(text, '\n'))
        if (!engine::trimmed(line).empty())
            lines.emplace_back(engine::trimmed(line));
    return lines;
}

void MatchState::resetGameData() {
    // Assigns the base part alone, which spares the mode and the scores. The signal follows, so
    // listeners see fresh flags.
    static_cast<MatchRules&>(*this) = {};
    log::info("resetGameData set g_bCueBallInHole false");
    on_reset.emit();
}

void MatchState::OnLoadPosition() {
    if (str_loadFromText.empty())
        load("Assets/DataTable/Challenge.txt", str_loadFromText, list_strLoadByRead);
}

void MatchState::LoadLuckyTargetInfo() {
    load("Assets/DataTable/LuckyTarget.txt", str_loadLuckyTargetText, list_strLoadLuckyTargetByRead);
}

} // namespace game
