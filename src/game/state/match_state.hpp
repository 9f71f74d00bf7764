#pragma once

#include "game/prelude.hpp"

#include <map>

namespace game {

class CueBallController;

enum GameMode : int {
    GameModeNone = -1,
    GameModeAiLevel = 0,
    GameModeMatch = 1,
    GameModeFreePractice = 2,
    GameModeLocalDouble = 3,
    GameModeRank = 4,
    GameModeChallenge = 5,
    GameModeLuckyTarget = 6,
    GameModeStageEditor = 9,
};

/// The rule flags that every match starts afresh with.
struct MatchRules {
    int g_nNowShootPlayerID = 1; ///< 1 is the left player, 2 the right
    bool playersHaveHitTypes = false;
    int g_nPlayer1OwnSolid = 0; ///< 0 while the table is open, 1 for solids, 2 for stripes
    bool g_bNowShooterSolids = false;
    bool g_bHasFault = false;
    bool g_bCueBallInHole = false;
    bool g_validInHole = false;
    bool firstCollisionBall = false;
    int cushionCount = 0;
    std::vector<std::string> list_ballTouchCushion;
    int g_solidInHole = 0;
    int g_stripedInHole = 0;
    std::vector<int> list_inholeBallIndex;
    int g_nOneShootInHoleTargetBallCount = 0;
    int g_nConnectingTargetBallCount = 0;
    int g_nConnectingCount = 0;
    std::vector<int> list_challengeTargetBallID;
    bool g_bIsCueBallFree = false;   ///< ball in hand
    bool m_bIsServeFreeState = true; ///< until the break is struck
    bool m_bIsMakeSureBallColor = false;
    bool hasCueInMyHand = false; ///< a person may stroke
    bool g_bNeedStopTimeCount = false;
    Vec3 m_vec3SidePlus{0};
    float m_fSidePlusPercent = 0;
    float m_fPowerPercent = 0;
    bool localPlayMode = false;
    float g_fShowMessageTime = 0;
};

/// The match that is being set up or played. Beyond the rule flags, nothing here is touched by `resetGameData`.
struct MatchState : MatchRules {
    int nGameMode = GameModeAiLevel;
    bool g_bIsInRoom = false;
    bool m_bNeedRematch = false;
    int g_nAILevel = 0;
    int m_nEnterCostGold = 0;
    int m_nRivalRankLevel = 0;
    int rivalHeadIndex = 0;
    std::string strRivalNick;
    int m_nLocalDoubleLeftWin = 0;
    int m_nLocalDoubleRightWin = 0;
    int g_nLastOpenBallPlayer = 0;
    int aiCueIndex = 15;
    float aiMaxCueForce = 260;
    bool g_bIsUseDiamondReplay = false;
    bool g_bNoLongerShowVideoLine = false;
    int m_nSetChallengeInfoIndex = -1; ///< the editor's stage; -1 is a new rack

    // The player's shot values, from `InitPlayerProperty`.
    float playerLimitTime = 20;
    int m_nCuePower = 0;
    float m_nTotalLineLength = 0;
    float m_fPlusSideToCueBallAngle = 140;
    bool g_bUseSuperLine = false;

    int g_nFirstCollisionNum = -1;
    int g_bIsFirstTouchCushion = 0;
    bool g_player1Win = false;
    bool g_player1Lose = false;
    bool g_noTypesInHoleSolid = false;
    bool g_noTypesInHoleStriped = false;
    bool g_checkHoleLimit = false;
    bool g_bLimitBlackHole = false;
    bool g_limitBallInHoleNotAll = false;
    int m_limitHoleID = 0;
    bool m_bShowTargetLines = false;
    bool g_bNeedMinusSpeed = false;
    float m_fLowShotPercent = 0;
    int g_nInholeCount = 0;
    bool m_bNowAIPlay = false;
    bool m_bCanShootBallInHole = false;
    int m_nAiOpenBall = 0;
    bool bCueballFirstHint = false;
    std::map<std::string, bool> g_dicCheckRay;

    std::vector<Ref<SceneObject>> list_objBalls; ///< by number
    Ref<SceneObject> cueBall;
    Ref<SceneObject> obj_moveBallHand;
    Ref<CueBallController> m_cueBallController;

    // The table listens to these.
    engine::Signal<> on_reset;
    engine::Signal<bool> on_freeze_balls;

    void resetGameData();
    void SetAllBallFreeze() const { on_freeze_balls.emit(true); }
    void SetAllBallUnfreeze() const { on_freeze_balls.emit(false); }

    bool match_over() const { return g_player1Win || g_player1Lose; }
    bool against_computer() const {
        return nGameMode == GameModeAiLevel || nGameMode == GameModeMatch || nGameMode == GameModeRank;
    }
    bool has_opponent() const { return against_computer() || nGameMode == GameModeLocalDouble; }

    // The layout files, and those of their lines that are not blank.
    std::string str_loadFromText;
    std::vector<std::string> list_strLoadByRead;
    std::string str_loadLuckyTargetText;
    std::vector<std::string> list_strLoadLuckyTargetByRead;

    /// Starts loading the challenge stages, unless they are there.
    void OnLoadPosition();
    void LoadLuckyTargetInfo();
    void OnLoadLuckyTargetPosition() { LoadLuckyTargetInfo(); }
};

/// The lines of a layout file that are not blank, without their line ends.
std::vector<std::string> layout_lines(std::string_view text);

} // namespace game
