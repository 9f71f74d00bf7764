#pragma once

#include "game/state/catalogs.hpp"
#include "game/state/match_state.hpp"
#include "game/state/profile.hpp"

namespace game {

/// What the lobby's screens remember for the length of a run.
struct LobbyState {
    bool g_bNeedShowLevelUp = false;
    int m_nWillChangeLanguage = 0;
    bool g_bCanEnterGame = false;
    bool g_bAutoSelectAgree = false;
    bool g_bNolongShowTimeCue = false;
    std::vector<int> g_nListTimeCueIndex; ///< the lent cues whose time still runs
    std::string g_strHighestNoTimeLimitCueRank = "d";
    int m_nRefureshShopIndex = 0;
    int m_nRefureshShopPage = 0;
    bool g_bBagShowAll = true;
    bool g_bIsPad = false;
    bool g_bIsLongScreen = false;
    bool g_bIsSetWindowSuit = false;
};

/// What the host has said.
struct PlatformState {
    std::string StrPlatformID;
    int m_nPayPlatformIndex = 5;
    bool m_bNeedupPayMsgToQVService = false;
    bool g_bIsNeedVideoAd = true;
    std::vector<std::string> list_strShowPayPrice;
    std::string m_strAccountID;
    std::string m_strRandAccountID;
    bool m_bIsChannelLogin = false;
    bool g_bIsHighLevel = false;

    bool IsOPenRealNamePanel() const { return StrPlatformID == "7" || StrPlatformID == "8"; }
};

/// The calls that go up from the state to whichever screens are open. A screen listens for as long as it lives.
struct ScreenHooks {
    engine::Signal<> currencies_changed;
    engine::Signal<> equipment_changed;
    engine::Signal<> account_level_rose;
    engine::Signal<> cue_power_changed;
    engine::Signal<> rating_prompt_due;
    /// Diamonds have been granted for a paid pack; `restored` for one that the host found paid but not delivered.
    engine::Signal<int /*count*/, bool /*restored*/> diamonds_bought;
};

/// The one game state of a run.
class GameManager : public Profile,
                    public Tuning,
                    public Catalogs,
                    public MatchState,
                    public LobbyState,
                    public PlatformState {
public:
    static GameManager& Instance() { return engine::service<GameManager>(); }

    ScreenHooks hooks;

    /// Adds a change to the gold, which has no upper bound: "0" when it can be afforded, else "-1". Without
    /// `bNeedSave` it only asks. A change of 0 gives the text for a counter instead.
    std::string myGold(long long nChangeCount, bool bNeedSave);
    bool has_gold(long long amount) { return amount <= 0 || myGold(-amount, false) == "0"; }

    /// Adds to the bill, and gives the text for a counter.
    std::string myBill(int getValue);
    bool CheckBillIsEnough(const std::string& strBill) const;
    void SetBillPlus(const std::string& strBill, bool bIsPlus);

    /// Sets the score to nil, and gives the second player a head unlike the first one's.
    void start_local_series();
    void draw_second_players_head();

    void CheckAccountLevelUp();
    void CheckRankLevelUp();
    void InitPlayerProperty();
    /// How much harder or easier the opponent plays for this player: from -2 to 7.
    int FixAiLevel();
    /// The last level, with that offset, at which the opponent's aim and strength go astray.
    static constexpr int highest_erring_level = 4;
    bool opponent_errs() { return g_nAILevel + FixAiLevel() <= highest_erring_level; }
    /// There is nothing to vibrate.
    void ShakePhone() const {}
    void TestSetCueMaxStep();

    /// With an empty `strTime`, a cue's end time ("0" for none). With "0" it removes the limit; with the time now it
    /// starts or extends it.
    std::string UserGetLimitCueTime(int nCueIndex, const std::string& strTime = {}, int nPlusHour = 0,
                                    int nPlusMinit = 0);
    /// Takes back a lent cue whose time is over; -1 looks at all.
    void CheckTimeCueOver(int nCheckIndex);

private:
    void check_cue_time(int row);
};

inline GameManager& state() {
    return GameManager::Instance();
}

} // namespace game
