/*
 * Lets an author load, overwrite, insert and start challenge stages from the table. Loading checks
 * the typed number against the stages in memory and plays the chosen one. Saving and inserting
 * share store(), which turns the balls in play into a line, applies it to a copy of the list,
 * writes the copy out and then makes it the list in memory. Refused input gives a message and
 * leaves the stages alone.
 */
#include "engine/ui/input_field.hpp"
#include "game/match/ui_manager.hpp"
#include "game/modes/typed_number.hpp"
#include "game/modes/working_copy.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/put_balls_for_start_script.hpp"
#include "game/table/stage_layout.hpp"

#include "framework/pool_manager.hpp"

namespace game {

namespace {

// Stands for "no stage": it starts a new one when loaded, and appends when given as the place to
// save.
constexpr int new_stage = -1;

void tell(const std::string& message) {
    UIManager::Instance()->showPrompt(message, true);
}

// The cast to a signed type matters, because the callers compare this with indices that may be -1.
int stage_count() {
    return static_cast<int>(state().list_strLoadByRead.size());
}

/// None, and a message, when the field holds no whole number.
std::optional<int> stage_number(const ui::InputField& field, const char* when_empty) {
    const auto number = typed_number<int>(field.text());
    // A field of blanks counts as empty and gets the caller's prompt. Other text is reported as
    // not being a number.
    if (!number)
        tell(engine::trimmed(field.text()).empty() ? when_empty : text_of("editor.not_a_number"));
    return number;
}

/// The balls in play, as a line of the challenge file.
std::string stage_on_table() {
    const PutBallsForStartScript& rack = *state().m_cueBallController->script_spawn;
    std::string line;
    for (const int number : rack.balls_in_play()) {
        const Vec3 place = rack.position_of(number);
        log::info("GameManager.Instance.list_objBalls[{}].transform.position = ({}, {}, {})", number, place.x, place.y,
                  place.z);
        // Balls are parted by "|" and their fields by commas, with no separator before the first.
        // Ball 1 at (0, 1, 2) and ball 2 at (3, 1, 4) give "1,0,1,2|2,3,1,4".
        line += fmt::format("{}{},{},{},{}", line.empty() ? "" : "|", number, place.x, place.y, place.z);
    }
    return line;
}

/// The bar of the stage editor. It edits the stages in memory, and writes all of them to the working copy each time.
class StageEditor : public Behaviour {
    using Stages = std::vector<std::string>;

    void on_create() override {
        btn_loadPosition->on_click(this, &StageEditor::OnLoadPosition);
        btn_savePosition->on_click(this, &StageEditor::OnSavePosition);
        btn_insertPosition->on_click(this, &StageEditor::OnInsertPosition);
        btn_newStage->on_click(this, &StageEditor::OnNewStageSet);
        show_stage(state().m_nSetChallengeInfoIndex);
    }

    void show_stage(int index) const {
        state().m_nSetChallengeInfoIndex = index;
        text_nowUseIndex->set_text(index == new_stage ? text_of("editor.no_stage") : std::to_string(index));
    }

    // The index is stored in the shared state before the game is played again, so the restart
    // finds the new choice there.
    void LoadStageInfo(int nStageIndex) const {
        show_stage(nStageIndex);
        play_again();
    }

    void OnNewStageSet() const { LoadStageInfo(new_stage); }

    void OnLoadPosition() const {
        // This call comes before the count is read, so the checks below use the list as it stands
        // afterwards.
        state().OnLoadPosition();
        if (stage_count() == 0)
            return UIManager::Instance()->report_no_layouts();
        const auto index = stage_number(*input_loadIndex, "请输入读取的关卡id");
        if (!index)
            return;
        // Valid entries run from -1 to the last stage. With five stages, 4 loads the last and 5 is
        // refused, though 5 is a valid place to save.
        if (*index < new_stage || *index >= stage_count())
            return tell(fmt::format("找不到指定关卡，当前最大关卡数为{}", stage_count() - 1));
        LoadStageInfo(*index);
    }

    void OnSavePosition() const { store(&StageEditor::CreateOrOPenFile); }
    void OnInsertPosition() const { store(&StageEditor::InsertFile); }

    static void CreateOrOPenFile(Stages& stages, std::size_t place, const std::string& info) {
        // The maximum keeps the list from shrinking: with five stages, place 2 keeps size 5, and
        // place 5 grows it to 6.
        stages.resize(std::max(stages.size(), place + 1));
        stages[place] = info;
    }

    static void InsertFile(Stages& stages, std::size_t place, const std::string& info) {
        // The stage at this place and those after it move up by one number. A place equal to the
        // size appends.
        stages.insert(stages.begin() + static_cast<std::ptrdiff_t>(place), info);
    }

    /// Where the author wants the stage; the place after the last one appends. None, and a message, for any other.
    std::optional<int> place_to_store() const {
        // With five stages, 0 to 4 name existing ones, while 5 and -1 both give place 5. Both 6
        // and -2 get a message, and a missing number has already had its own from stage_number.
        const auto index = stage_number(*input_saveIndex, "请输入想存储的关卡id");
        if (index && *index > stage_count())
            tell(fmt::format("无法存储到指定关卡，当前可使用0~{}关卡，最后一关是新关卡", stage_count()));
        else if (index && *index < new_stage)
            tell(fmt::format("关卡索引错误！当前可使用的关卡索引为：0~{}", stage_count()));
        else if (index)
            return *index == new_stage ? stage_count() : *index;
        return std::nullopt;
    }

    // The function passed in is the whole difference between saving and inserting. The checks, the
    // write and the messages are common to both.
    void store(void (*put)(Stages&, std::size_t, const std::string&)) const {
        const auto place = place_to_store();
        if (!place)
            return;
        const std::string line = stage_on_table();
        // The line is parsed back before anything is changed, so a layout that the stage parser
        // rejects is not stored.
        if (!parse_stage(line))
            return tell(text_of("editor.too_few_balls"));
        // The edit works on a copy. If the write throws, the list in memory is still the old one
        // and the author can try again.
        Stages stages = state().list_strLoadByRead;
        put(stages, static_cast<std::size_t>(*place), line);
        try {
            working_copy::write(stages, state().list_strLoadByRead);
        } catch (const std::exception& fault) {
            log::warning("the stages were not written: {}", fault.what());
            return tell(text_of("editor.not_written"));
        }
        // Reached after a successful write, so memory takes over what was written. The old list
        // had to stay intact until here, because write() is given it as well.
        state().list_strLoadByRead = std::move(stages);
        // This updates the index shown without playing the stage again, so the balls stay where
        // the author put them.
        show_stage(*place);
        PoolManager::TipsLife(UIManager::Instance()->object(), text_of("editor.saved"));
    }

    Field<ui::Button> btn_loadPosition{this, "btn_loadPosition"};
    Field<ui::Button> btn_savePosition{this, "btn_savePosition"};
    Field<ui::Button> btn_insertPosition{this, "btn_insertPosition"};
    Field<ui::Button> btn_newStage{this, "btn_newStage"};
    Field<ui::InputField> input_loadIndex{this, "input_loadIndex"};
    Field<ui::InputField> input_saveIndex{this, "input_saveIndex"};
    Field<ui::Text> text_nowUseIndex{this, "text_nowUseIndex"};
};
REGISTER_BEHAVIOUR(StageEditor);

} // namespace

} // namespace game
