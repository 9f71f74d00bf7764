// The data tables of the content package: the first byte picks the language table, the facility table, the challenge
// layouts or the lucky-target layouts; the rest is the file.
#include "game/match/ui_manager.hpp"
#include "game/state/json_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/match_state.hpp"
#include "game/table/stage_layout.hpp"
#include "support/runs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ErrorsAbort errors;
    if (size == 0)
        return 0;
    const std::string text(fuzz::text_of(data + 1, size - 1));
    try {
        switch (data[0] % 4) {
        case 0: (void)game::LanguageManager::read_table(text); break;
        case 1: (void)game::JsonManager::read_facility_table(text); break;
        case 2:
            for (const std::string& line : game::layout_lines(text))
                (void)game::parse_stage(line);
            break;
        case 3:
            for (const std::string& line : game::layout_lines(text))
                (void)game::parse_lucky_layout(line);
            break;
        }
    } catch (const std::exception&) {
        // A table that cannot be read stops the start with its name.
    }
    return 0;
}
