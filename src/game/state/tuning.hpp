#pragma once

#include "engine/core/math.hpp"

#include <array>
#include <stdexcept>
#include <string_view>

namespace game {

/// A fixed table that is indexed by an `int`, and throws on one that is out of range.
template <class T, std::size_t Size>
struct Table : std::array<T, Size> {
    constexpr const T& operator[](int index) const { return this->at(static_cast<std::size_t>(index)); }
    static constexpr int size() { return Size; }
};

/// The game's tuning values.
struct Tuning {
    static constexpr int cue_count = 26;
    static constexpr int table_count = 10;
    static constexpr int effect_count = 14;
    static constexpr int head_count = 10;
    static constexpr int top_rank_level = 30;
    static constexpr int top_account_level = 15;

    // By rank tier.
    static constexpr Table<std::string_view, 7> list_strMyRankColor{
        {"#FFC39B", "#B6FFD7", "#FFDF7C", "#7CFFF7", "#FF8BE0", "#FF7676", "#000000"}};
    static constexpr Table<int, 7> list_rankLevelUpNeedExp{{2, 3, 5, 5, 5, 5, 0}};
    static constexpr Table<int, 7> list_rankWinGetExp{{50, 100, 150, 200, 250, 300, 400}};
    static constexpr Table<int, 7> list_rankLoseGetExp{{20, 40, 60, 80, 100, 120, 150}};
    static constexpr Table<int, 7> list_rankLevelUpRewardGold{{0, 30000, 50000, 80000, 120000, 200000, 300000}};
    static constexpr Table<int, 7> list_rankLevelUpRewardDiamond{{0, 30, 50, 80, 120, 200, 300}};
    static constexpr Table<int, 7> list_rankLevelUpRewardTicket{{0, 3, 5, 8, 12, 20, 30}};
    static constexpr Table<int, 7> list_rankLevelUpRewardType{{0, 6, 7, 8, 9, 6, 6}};
    /// Each is the item that its catalog says is won on the rank ladder.
    static constexpr Table<std::string_view, 7> list_rankLevelUpRewardPropIndex{
        {"", "1-6", "3", "4", "4", "3-5", "5-1"}};
    /// By the level within a tier.
    static constexpr Table<std::string_view, 5> list_strMyRankPlus{{" V", " IV", " III", " II", " I"}};

    // By account level.
    static constexpr Table<int, 16> list_accountLevelUpNeedExp{{0, 30, 100, 500, 3000, 20000, 50000, 100000, 200000,
                                                                400000, 600000, 800000, 1000000, 2000000, 3000000,
                                                                5000000}};
    static constexpr Table<int, 16> list_accountLevelPlusLineLength{
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120}};
    static constexpr Table<int, 16> list_accountLevelPlusStrength{
        {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}};
    static constexpr Table<int, 16> list_accountLevelPlusSide{
        {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60}};
    static constexpr Table<int, 16> list_accountLevelPlusTime{{0, 0, 0, 2, 2, 2, 4, 4, 4, 6, 6, 6, 8, 8, 8, 10}};

    // By room: the fee in gold, and the experience for a win and for a loss.
    static constexpr Table<int, 6> g_nEnterAILevelRoomNeed{{2000, 10000, 50000, 200000, 1000000, 5000000}};
    static constexpr Table<int, 6> list_vsAIWinGetExp{{20, 50, 100, 200, 400, 1000}};
    static constexpr Table<int, 6> list_vsAILoseGetExp{{10, 20, 30, 50, 80, 100}};
    static constexpr Table<int, 8> g_nEnterMatchLevelRoomNeed{
        {2000, 10000, 50000, 200000, 1000000, 5000000, 10000000, 20000000}};
    static constexpr Table<int, 8> list_vsMatchWinGetExp{{30, 60, 120, 250, 500, 1200, 3000, 10000}};
    static constexpr Table<int, 8> list_vsMatchLoseGetExp{{15, 30, 60, 125, 250, 600, 1500, 5000}};

    // By row of the bill exchange: two rows each of gold, tickets, energy and experience.
    static constexpr Table<int, 8> list_shopExchangeCost{
        {100000, 500000, 100000, 500000, 100000, 500000, 100000, 400000}};
    static constexpr Table<int, 8> list_shopExchangeCount{{10000, 50000, 1, 5, 1, 5, 50, 200}};
    /// By real-money pack.
    static constexpr Table<int, 6> list_buyDiamondGet{{10, 60, 300, 600, 1280, 3280}};

    /// Three pairs of an `AwardType` and an amount, for the lucky target's tiers.
    static constexpr Table<int, 6> list_luckyShootTargetReward{{0, 10000, 3, 1, 1, 10}};
    static constexpr int g_nReplayLuckyShootCost = 10; ///< diamonds

    /// Entry i stands for ten to the power 4i.
    static constexpr Table<std::string_view, 13> list_strGoldUnit{
        {"个", "万", "亿", "兆", "京", "垓 ", "秭", "穰", "沟", "涧", "正", "载", "极"}};
    static constexpr engine::Vec3 g_vec3LongScreenScale{0.8f};
    static constexpr int m_nNewPlayerPackageCueIndex = 11;
    static constexpr int m_nEnergyRestoreLimit = 10;

    // A lucky-target layout overwrites x and z of these.
    engine::Vec3 list_luckyShootTargetCue{-3.23f, -9.92f, -0.448f};
    engine::Vec3 list_luckyShootTargetBall{0, -9.92f, -0.448f};
    engine::Vec3 list_luckyShootTargetCenter{2.46f, -9.92f, -0.448f};

    // The developer panels edit these.
    int g_nCueMaxPower = 450;
    float g_fColorBallStaticDrag = 0.12f;
    float g_fColorBallLowSpeedDrag = 0.6f;
    float g_fColorBallInitPosPlusX = 0.287f; ///< between the rack's rows
    float g_fColorBallInitPosPlusY = 0.165f; ///< each further row's shift
    float g_fColorBallInitPosPlusY2 = 0.33f; ///< between the balls of a row
    bool g_nCanSetSpeedTooFastChangeFixTime = true;
};

} // namespace game
