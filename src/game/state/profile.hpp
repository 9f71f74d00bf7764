#pragma once

#include "framework/stored.hpp"
#include "game/state/tuning.hpp"

namespace game {

/// The player's progress and settings, in the stored preferences.
struct Profile {
    StoredInt myDiamond{"qv_dorvu_diamond", 10};
    StoredInt myTicket{"qv_dorvu_ticket", 1};
    StoredInt myEnergy{"qv_dorvu_energy", 10};
    StoredText myNickName{"qv_dorvu_nickname", "1234"};
    StoredInt myHeadIndex{"qv_dorvu_headindex"};

    StoredInt m_nLanguage{"qv_dorvu_language", -1};
    StoredInt musicSwitch{"qv_dorvu_music", 1};
    StoredInt SoundSwitch{"qv_dorvu_sound", 1};
    StoredInt VibrateSwitch{"qv_dorvu_vibrate", 1};
    StoredInt ShootPowerSliderLeft{"qv_dorvu_shoot_left", 1}; ///< 0 is the left side, 1 the right

    StoredInt m_nMyAccountLevel{"qv_dorvu_account_level"};
    /// Within the level. Writing it runs the level-up check.
    StoredInt m_nMyAccountExp{"qv_dorvu_account_exp", 0, &after_experience};
    StoredInt m_nMyRankLevel{"qv_dorvu_rank_level"};
    StoredInt m_nMyRankExp{"qv_dorvu_rank_exp"}; ///< stars within the level
    StoredInt myWinRound{"qv_dorvu_winround"};
    StoredInt myTotalRound{"qv_dorvu_totalround"};
    StoredInt g_nNowWinStreak{"qv_dorvu_now_win_streak"};
    StoredInt g_nMaxWinStreak{"qv_dorvu_max_win_streak"};
    StoredInt myChallengeIndex{"qv_dorvu_challenge_index", 1};

    StoredInt myCanExchangeCount{"qv_dorvu_canexchange", 10};
    StoredInt g_nTodayLuckyShootCount{"qv_dorvu_lucky_target_shoot_count"};
    StoredInt g_nTodayLuckyShootGetReawrdCount{"qv_dorvu_lucky_target_reward_count"}; ///< the best tier paid today
    StoredInt getLuckyTargetIndex{"qv_dorvu_luckytargetindex"};
    StoredInt myCanPlusBill{"qv_dorvu_can_get_bill"};
    StoredInt UserAge{"qv_rh5w_user_age", 18};
    StoredInt g_nNewPlayerPackageCueOver{"qv_rh5w_new_user_cue_over"};

    /// The equipped rows. Change them through `equip` (items.hpp).
    StoredInt m_nUseCueIndex{"UseCueIndex"};
    StoredInt m_nUseTableIndex{"UseTableIndex"};
    StoredInt m_nUseShootSpecialIndex{"UseShootSpecialIndex"};
    StoredInt m_nUseInHoleSpecialIndex{"UseInHoleSpecialIndex"};

    /// With `nHave` -1 each reads an item's `ItemHaveState`; with any other value it stores that and gives 0.
    static int m_bGetCueIndexHas(int nIndex, int nHave) { return ownership("HasCueIndex", nIndex, nHave); }
    static int m_bGetTableIndexHas(int nIndex, int nHave) { return ownership("HasTableIndex", nIndex, nHave); }
    static int m_bGetShootSpecialIndexHas(int nIndex, int nHave) {
        return ownership("HasShootSpecialIndex", nIndex, nHave);
    }
    static int m_bGetInHoleSpecialIndexHas(int nIndex, int nHave) {
        return ownership("HasInHoleSpecialIndex", nIndex, nHave);
    }

private:
    static int ownership(const std::string& prefix, int index, int have);
    static void after_experience();
};

} // namespace game
