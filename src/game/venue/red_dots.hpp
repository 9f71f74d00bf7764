#pragma once

#include "game/prelude.hpp"
#include "game/venue/facilities.hpp"

namespace game {

/// Says whether the bills at hand can improve the venue, and carries the upgrade window's dots to their panels.
class RedDataManager : public Singleton_<RedDataManager> {
public:
    engine::Signal<const std::string& /*itemId*/, float /*value*/> OnDataUpdated;

    void UpdateData(const std::string& itemId, float value) const { OnDataUpdated.emit(itemId, value); }
    static bool can_improve(const Facility& facility);
    static bool IsHaveRedPoint();
};

} // namespace game
