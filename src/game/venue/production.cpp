/*
 * Turns running time into bills: each physics step feeds two counters, one that triggers a tick of
 * production and one that saves the clock. Live ticks and the catch-up at the start both go
 * through produce(), which adds to the stored bills up to StorageMax. The saved leave time and
 * elapsed seconds link one session to the next, so the catch-up has to read them before anything
 * calls stamp().
 */
#include "engine/core/clock.hpp"
#include "engine/core/strings.hpp"
#include "framework/timer_tools.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/venue/ball_room.hpp"
#include "game/venue/bill_node.hpp"
#include "game/venue/dues.hpp"

namespace game {

namespace {

/// Makes bills while the lobby scene is loaded, and at its start those of the time away.
class OutputMeney : public Singleton_<OutputMeney> {
    static constexpr float intervalTime = DefineData::Ballroomtime;
    static constexpr float save_seconds = 2;
    static constexpr auto seconds_per_hour = static_cast<float>(engine::seconds_per_hour);

    void on_start() override {
        InitLeveTimeData();
        VenueDues().pay_all();
        state().hooks.currencies_changed(this, &OutputMeney::UpdateRedpoint);
        // The subscription covers later changes, so the first state is drawn by hand.
        UpdateRedpoint();
    }

    void on_physics_step() override {
        if ((elapsedTime += world().running_step()) >= intervalTime)
            tick();
        if ((saveTime += world().running_step()) >= save_seconds)
            SaveLeaveTimeAndAcceleratetime();
    }

    /// False when the store is full afterwards.
    static bool produce(long ticks) {
        const DefineData& stored = *DefineData::Ins();
        // The hourly rate becomes a BigInt per tick before it is multiplied, so a catch-up of 3
        // ticks adds what 3 single ticks would, until the cap cuts it.
        const BigInt per_tick(stored.OutSuperMoney / seconds_per_hour * intervalTime);
        const BigInt made = stored.TempSaveOutSuperMoney.get() + per_tick * ticks, cap = stored.StorageMax.get();
        stored.TempSaveOutSuperMoney = std::min(made, cap);
        return made < cap;
    }

    void tick() {
        const bool grew = produce(1);
        DefineData::Ins()->IsOnClickMoneyBtn = 0;
        object().need<BillNode>().show_tick(grew);
        if (BallRoom* venue = BallRoom::Ins())
            venue->ProduceObj->show_tick(grew);
        elapsedTime = 0;
        stamp(); // or the next start could count this tick again
    }

    void InitLeveTimeData() {
        const auto leaveTime = engine::parse_number<long long>(stored_leave_time.get());
        // Text that is no number, or a negative one, means no catch-up, and elapsedTime stays 0.
        if (!leaveTime || *leaveTime < 0)
            return;
        // With an interval of 10 s, 20 s since the save and 5 s carried over make 25: 2 ticks are
        // paid and 5 s remain. Exactly 10 s pays nothing here, but the next physics step then
        // ticks. A clock set back counts as 0.
        const long away = std::max<long>(TimerTools::GetNowTime() - *leaveTime + stored_elapsed_time, 0);
        const long tick_seconds = static_cast<long>(intervalTime);
        const long ticks = away > tick_seconds ? away / tick_seconds : 0;
        if (ticks > 0)
            produce(ticks);
        elapsedTime = static_cast<float>(away - ticks * tick_seconds);
        stamp();
    }

    void SaveLeaveTimeAndAcceleratetime() {
        stamp();
        saveTime = 0;
    }

    void stamp() const {
        stored_leave_time = std::to_string(TimerTools::GetNowTime());
        stored_elapsed_time = static_cast<int>(elapsedTime);
    }

    void UpdateRedpoint() { HallUIManager::Instance()->UpdateRedPoint(); }

    StoredText stored_leave_time{"LeaveTime"};
    StoredInt stored_elapsed_time{"elapsedTime"};
    float elapsedTime = 0; ///< since the last tick
    float saveTime = 0;    ///< since the clock was last saved
};
REGISTER_BEHAVIOUR(OutputMeney);

} // namespace

} // namespace game
