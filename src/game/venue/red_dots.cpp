/*
 * Decides whether the bills at hand can improve the venue, and shows or hides markers by published
 * values. The two halves are separate: the check reads the balance and the record when asked,
 * while RedDotManager listens to RedDataManager's signal, remembers a status for each known id and
 * applies it to its child markers by name.
 */
#include "game/venue/red_dots.hpp"

#include <map>

namespace game {

REGISTER_BEHAVIOUR(RedDataManager);

bool RedDataManager::can_improve(const Facility& facility) {
    const BigInt balance = DefineData::Ins()->GetSuperMoney.get();
    const DefineData::Facility& row = facility.row();
    // The step price must be covered in either case; upgradeCost counts only once progress_full is
    // set. With 50 bills, a step at 20 and a level-up at 80, the result is true before the
    // progress is full and false after.
    return row.increaseCostPerTime <= balance && (row.upgradeCost < balance || !facility.progress_full) &&
           !facility.finished;
}

bool RedDataManager::IsHaveRedPoint() {
    Venue venue;
    // The Venue is a local that outlives the search, as the facilities refer to its record.
    return !venue.in_last_rows() &&
           std::ranges::any_of(all_facilities, [&](int number) { return can_improve(venue.facility(number)); });
}

namespace {

/// A marker, named after its item id.
class RedDotUI : public Behaviour {
public:
    void SetRedDotVisible(bool visible) { redDotImage.set_active(visible); }

private:
    Field<ui::Image> redDotImage{this, "redDotImage"};
};
REGISTER_BEHAVIOUR(RedDotUI);

/// Shows those of its markers whose last published value is above 0.
class RedDotManager : public Behaviour {
    void on_start() override { RedDataManager::Ins()->OnDataUpdated(this, &RedDotManager::HandleDataUpdated); }
    static bool ShouldShowRedDot(float value) { return value > 0; }

    void HandleDataUpdated(const std::string& itemId, float value) {
        // Ids outside redDotItemIds are dropped before they can enter the map.
        if (std::ranges::count(redDotItemIds, itemId) > 0)
            UpdateRedDot(itemId, ShouldShowRedDot(value));
    }
    void UpdateRedDot(const std::string& itemId, bool showRedDot) {
        redDotStatus[itemId] = showRedDot;
        UpdateRedDotUI();
    }
    void UpdateRedDotUI() {
        // A marker with no value yet gets false from operator[], so the first accepted update also
        // hides those markers.
        for (const SceneObject* child : object().children())
            if (auto* marker = child->get<RedDotUI>())
                marker->SetRedDotVisible(redDotStatus[child->name]);
    }

    static constexpr std::array redDotItemIds{"ItemId1", "ItemId2", "ItemId3", "ItemId4", "ItemId5", "ItemId6"};
    std::map<std::string, bool> redDotStatus;
};
REGISTER_BEHAVIOUR(RedDotManager);

} // namespace

} // namespace game
