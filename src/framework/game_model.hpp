#pragma once

#include "engine/core/services.hpp"
#include "framework/stored.hpp"

#include <optional>

namespace Billiard {

namespace RealNameState {
inline constexpr int NotVerified = 0, Adult = 1, Minor = 2;
}

/// Fixed limits, the addresses of the web services, the player's region and the state of the real-name check.
struct GameModel {
    static constexpr int MaxCommentsPerDay = 5;
    static constexpr int MaxConsecutiveDays = 5;

    GameModel();
    static GameModel& Instance() { return engine::service<GameModel>(); }

    std::optional<std::string> OnlineVersion;
    /// Each is empty when its service has no address in the settings.
    std::string IPAddressURL;
    std::string ChinaRealNameURL;
    std::string QuorvinRealNameURL;
    std::string quorvinOnlineParam;
    bool IsUserIPInCN = false;

    game::StoredInt UserRealNameState{"qv_rh5w_is_audlt"};
    game::StoredText UserRealName{"ubj_underage_name"};
    game::StoredText UserCardID{"ubj_underage_id"};

    /// Stored as an integer, of which only 1 is true.
    struct Flag {
        game::StoredInt stored;
        operator bool() const { return stored == 1; }
        void operator=(bool value) const { stored = value; }
    };
    Flag IsUserRealNameSuccess{{"RealNamePass"}};
    Flag CanGetRealNameReward{{"User_CanGetRealNameReward"}};
};

} // namespace Billiard
