/*
 * Gives the venue tests a player who can act in two ways. The static helpers work on the stored
 * record, the balances and the Venue rules directly, while the others send taps and waits to the
 * running screens. Both reach the same game state, so a test can prepare a room by the rules and
 * then open the screen on it.
 */
#pragma once

#include "game/state/game_manager.hpp"
#include "game/state/json_manager.hpp"
#include "game/venue/dues.hpp"
#include "game/venue/facilities.hpp"
#include "play/shop/shopper.hpp"

namespace test {

/// A player who looks after the venue. They start in the lobby.
class Keeper : public Shopper {
public:
    using Shopper::Shopper;

    static game::DefineData& stored() { return *game::DefineData::Ins(); }
    static long long bills() { return balance(game::ItemPriceType::Bill); }
    static long long gold() { return balance(game::ItemPriceType::Gold); }
    static long uncollected() { return stored().TempSaveOutSuperMoney.get().get_si(); }
    // Replaces the balance instead of adding to it. Since buy and finish_facility fill the purse
    // too, a test that needs a certain balance must set it after calling them.
    static void set_bills(long long amount) { set_balance(game::ItemPriceType::Bill, amount); }
    static void fill_purse() { set_bills(2'000'000'000); }
    static const game::DefineData::Facility& row(int room, int level) {
        return *game::JsonManager::Ins()->GetFacilityData(room, level);
    }
    static std::string quick_button(int facility) {
        return fmt::format("BallRoom.list_btnLevelUp[{}]", facility - game::FacilityAim);
    }

    /// By the rules alone, with no screen.
    static void buy(int facility, int count) {
        fill_purse();
        while (count-- > 0)
            game::Venue().buy(facility);
    }
    static void finish_facility(int facility) {
        fill_purse();
        // Buying goes through steps and level-ups alike until nothing is left to buy. The full
        // purse matters, because a refusal for want of bills would end the loop early.
        while (game::Venue().buy(facility) != game::Venue::Purchase::Refused) {
        }
    }
    /// Leaves the room one step of the companion short of complete.
    static void nearly_finish_room() {
        for (const int facility : {game::FacilityAim, game::FacilityRotate, game::FacilityPower})
            finish_facility(facility);
        const int room = game::Venue().room();
        // Three levels take all their steps plus the two level-ups between them, so the sum plus
        // one stops just before the last step.
        buy(game::FacilityTime, game::Venue::CalculateLevelSum(room, 0, 4) + 1);
        game::VenueDues().pay_all();
    }
    // The room must not be above DefineData::room_count, since GetAllMax does not go past the last
    // room and the loop would not end.
    static void skip_to_room(int room) {
        while (game::Venue().room() < room) {
            for (const int facility : game::all_facilities)
                finish_facility(facility);
            game::Venue().GetAllMax();
        }
        game::VenueDues().pay_all();
    }

    /// The account's level-up prompt may open whenever experience is earned.
    void dismiss_prompts() {
        // Another prompt may follow the one destroyed, so the search is repeated after a short
        // wait.
        while (engine::SceneObject* prompt = engine::world().find("panel_levelUpPrompt")) {
            prompt->destroy();
            (*this)("wait 0.05");
        }
    }
    void open_venue() {
        dismiss_prompts();
        (*this)("tap HallUIManager.btnBilliardRoom");
        (*this)("wait 1.4");
    }
    void leave_venue() {
        press("BallRoom/Back");
        (*this)("wait 0.8");
    }
    void start_again(std::string now = {}) {
        restart(std::move(now));
        reach_lobby();
        dismiss_prompts();
    }
};

} // namespace test
