// The real game killed at random moments of buying and of finishing matches: it always comes back to the lobby, and
// what it stored is a state that the uncut play passed through, so that no price is parted from its goods.
#include "engine/storage/preferences.hpp"
#include "play/match/match.hpp"
#include "play/shop/shopper.hpp"
#include "support/killing.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace game;
namespace fs = std::filesystem;

constexpr const char* noon = "2026-06-01 12:00:00";

/// Every stored value but the clocks, which move with the frames whatever is bought.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot() {
    static const std::regex clocks("time|date|leave|elapsed|seed", std::regex::icase);
    Snapshot values;
    for (const std::string& key : engine::preferences().keys_starting_with(""))
        if (!std::regex_search(key, clocks))
            values[key] = std::visit([](const auto& value) { return fmt::format("{}", value); },
                                     *engine::preferences().find(key));
    return values;
}

std::string difference(const Snapshot& got, const Snapshot& near) {
    std::string text;
    for (const auto& [key, value] : got)
        if (const auto found = near.find(key); found == near.end() || found->second != value)
            text += fmt::format(" {}={} (was {})", key, value, found == near.end() ? "none" : found->second);
    for (const auto& [key, value] : near)
        if (!got.contains(key))
            text += fmt::format(" {} gone (was {})", key, value);
    return text;
}

/// What the killed program is told to do.
struct Script {
    std::vector<std::string> lines;
    /// The first line that buys or finishes something; kills come from there on.
    std::size_t first_deal = 0;
};

/// The stored values whose keys match, as one text.
std::string pick(const Snapshot& values, const std::string& keys) {
    const std::regex wanted(keys);
    std::string picked;
    for (const auto& [key, value] : values)
        if (std::regex_match(key, wanted))
            picked += fmt::format("{}={} ", key, value);
    return picked;
}

/// One kind of moment: it prepares the player in a data folder, and writes the script while the game runs.
/// Its books: the deals done so far (`progress`), and what they cost and gave (`goods`). Whatever the moment of a kill,
/// the goods after it are those of the uncut play once it had done as many deals.
struct Kind {
    std::string name;
    std::function<Script(const app::Options&)> prepare;
    std::string progress, goods; ///< patterns of keys

    friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
};

/// Owned items, whether or not in use.
std::string owned(const Snapshot& values) {
    std::string items;
    for (const auto& [key, value] : values)
        if (key.starts_with("Has") && value != "0")
            items += key + " ";
    return items;
}

app::Options options_for(const fs::path& data) {
    return {.data_dir = data, .language = "en_US", .seed = 1, .now = noon};
}

void make_rich() {
    test::Shopper::set_balance(ItemPriceType::Gold, 1'000'000'000);
    test::Shopper::set_balance(ItemPriceType::Diamond, 1'000'000);
    test::Shopper::set_balance(ItemPriceType::Bill, 10'000'000'000);
    state().m_nMyAccountLevel = 10;
}

void take_reward(std::vector<std::string>& script, bool equip) {
    script.insert(script.end(), {"until GetReward 5", "wait 1.5"});
    if (equip)
        script.emplace_back("tap GetReward.btn_equipNow");
    script.insert(script.end(), {"tap GetReward.btn_normalReward", "tap GetReward.btn_anywhere", "wait 0.7"});
}

std::vector<std::string> opening(const char* screen) {
    return {"until HallUIManager", "wait 1.2", fmt::format("tap {}", screen), "wait 0.7"};
}

int decor_page(const Item& item) {
    return item.kind == AwardType::shoot ? 0 : item.kind == AwardType::inHole ? 1 : 2;
}

/// Buys a dozen items in a drawn order, in the shop or in the bag, equipping some as they come.
Script buying(bool bag) {
    Script kind{opening(bag ? "HallUIManager.btn_myCueBag" : "HallUIManager.btnShop")};
    kind.first_deal = kind.lines.size();
    std::vector<Item> items;
    for (const Item& item : test::Shopper::all_items())
        if (item.row > 0 && item.price().for_sale())
            items.push_back(item);
    std::mt19937 dice(bag ? 2 : 1);
    std::ranges::shuffle(items, dice);
    items.resize(12);
    for (const Item& item : items) {
        const bool cue = item.kind == AwardType::cue;
        std::vector<std::string> tabs;
        if (bag)
            tabs = {cue ? "MyBag.btn_cue" : "MyBag.btn_decotory",
                    cue ? fmt::format("MyBag.cue_tabs[{}]", std::stoi(item.id()))
                        : fmt::format("MyBag.decor_tabs[{}]", decor_page(item))};
        else if (item.price().type == ItemPriceType::Bill)
            tabs = {"MyShop/btn_exchange", fmt::format("MyShop.exchange_tabs[{}]", cue ? 1 : 2 + decor_page(item) / 2)};
        else
            tabs = {cue ? "MyShop/btn_cue" : "MyShop/btn_decotory",
                    cue ? fmt::format("MyShop.cue_tabs[{}]", std::stoi(item.id()) - 1)
                        : fmt::format("MyShop.decor_tabs[{}]", decor_page(item))};
        for (const std::string& tab : tabs)
            kind.lines.insert(kind.lines.end(), {"tap " + tab, "wait 0.7"});
        const std::string cell = test::Shopper::cell(item);
        kind.lines.push_back("reveal " + cell);
        const std::string pane = item.kind == AwardType::Table ? cell : "ItemShelf";
        if (item.kind != AwardType::Table)
            kind.lines.insert(kind.lines.end(), {"tap " + cell, "wait 0.3"});
        kind.lines.insert(kind.lines.end(), {fmt::format("tap {}/btn_buy", pane), "wait 0.7"});
        take_reward(kind.lines, !bag && item.row % 2 == 1);
        if (bag && item.row % 2 == 0)
            kind.lines.insert(kind.lines.end(), {fmt::format("tap {}/btn_use", pane), "wait 0.5"});
    }
    return kind;
}

/// The day's ten exchanges of bills, over the rows in a drawn order.
Script exchanging() {
    Script kind{opening("HallUIManager.btnShop")};
    kind.lines.insert(kind.lines.end(), {"tap MyShop.btn_bill", "wait 0.7"});
    kind.first_deal = kind.lines.size();
    std::mt19937 dice(3);
    for (int done = 0; done < 10; ++done) {
        kind.lines.insert(kind.lines.end(), {fmt::format("tap btn_exchange_{}", dice() % 8), "wait 0.3"});
        take_reward(kind.lines, false);
    }
    return kind;
}

/// Ranked matches across a tier with its reward, against the computer and on challenge stages, won and lost.
Script finishing() {
    Script kind{{"until HallUIManager", "wait 1.2"}};
    kind.first_deal = kind.lines.size();
    constexpr std::pair<int, const char*> matches[] = {
        {GameModeRank, "won"},      {GameModeRank, "won"},     {GameModeAiLevel, "won"}, {GameModeRank, "lost"},
        {GameModeChallenge, "won"}, {GameModeAiLevel, "lost"}, {GameModeRank, "won"},    {GameModeChallenge, "won"}};
    for (const auto& [mode, outcome] : matches)
        kind.lines.insert(kind.lines.end(),
                          {fmt::format("enter {}", mode), "until CueBallController", "wait 0.5",
                           fmt::format("finish {}", outcome), "wait 3", "tap RankLevelUp.btn_anywhere", "wait 1",
                           "tap btn_goHome", "until HallUIManager", "wait 1.2"});
    return kind;
}

Script shopping(const app::Options& options, Script (*write)()) {
    test::Shopper play(options);
    play("set isCommentSuccess 1");
    make_rich();
    play("wait 0.1");
    return write();
}

constexpr const char* purses = "qv_dorvu_gold_str|qv_dorvu_diamond|GetSuperMoney|qv_dorvu_ticket|qv_dorvu_energy";
constexpr const char* experience = "qv_dorvu_account_(level|exp)";
constexpr const char* ownership = "Has.*Index[0-9]+";

const Kind kinds[] = {
    {"shop", [](const app::Options& options) { return shopping(options, [] { return buying(false); }); }, ownership,
     purses},
    {"bag", [](const app::Options& options) { return shopping(options, [] { return buying(true); }); }, ownership,
     purses},
    {"exchange", [](const app::Options& options) { return shopping(options, exchanging); }, "qv_dorvu_canexchange",
     fmt::format("{}|{}", purses, experience)},
    {"match",
     [](const app::Options& options) {
         test::Match play(options);
         state().m_nMyRankLevel = 4;
         state().m_nMyRankExp = 2;
         state().m_nMyAccountLevel = 10;
         play("set qv_dorvu_challenge_index 1"); // as the first stage stores it
         play("wait 0.1");
         return finishing();
     },
     experience,
     fmt::format("{}|{}|qv_dorvu_(winround|now_win_streak|max_win_streak|rank_level|rank_exp|challenge_index)|"
                 "qv_dorvu_rank_level_reward_[0-9]+",
                 purses, ownership)},
};

class Killed : public testing::TestWithParam<Kind> {};

TEST_P(Killed, ComesBackToTheLobbyWithAStateThatThePlayPassedThrough) {
    const engine::TemporaryFolder folder;
    const fs::path pristine = folder.path() / "pristine", data = folder.path() / "data";
    const fs::path script = folder.path() / "script";
    const Script kind = GetParam().prepare(options_for(pristine));
    const auto kind_progress = [&](const Snapshot& one) {
        return GetParam().progress == ownership ? owned(one) : pick(one, GetParam().progress);
    };
    std::string commands;
    for (const std::string& line : kind.lines)
        commands += line + "\n";
    engine::replace_file(script, commands);

    // The uncut play, and every state it stores between two commands.
    std::vector<Snapshot> passed;
    {
        fs::copy(pristine, data, fs::copy_options::recursive);
        test::Play play(options_for(data));
        passed.push_back(snapshot());
        int failed = 0;
        for (const std::string& line : kind.lines) {
            failed += !play.driver().run(line)["ok"].get<bool>();
            passed.push_back(snapshot());
        }
        EXPECT_LT(failed, std::ssize(kind.lines) / 4) << "the script has lost its way";
        EXPECT_NE(passed.front(), passed.back()) << "nothing was bought or won";
    }

    std::mt19937 dice(7);
    const int kills = test::kills_of_each_kind(4);
    int interrupted = 0;
    for (int kill = 0; kill < kills; ++kill) {
        fs::remove_all(data);
        fs::copy(pristine, data, fs::copy_options::recursive);
        const auto answers = static_cast<int>(kind.first_deal + dice() % (kind.lines.size() - kind.first_deal));
        interrupted += test::play_and_kill(script, data, noon, answers, std::chrono::microseconds(dice() % 8000));
        test::Play play(options_for(data));
        play("until HallUIManager 60");
        const Snapshot got = snapshot();
        const auto done = [&](const Snapshot& one) { return kind_progress(one) == kind_progress(got); };
        const auto last = std::find_if(passed.rbegin(), passed.rend(), done);
        if (last == passed.rend())
            ADD_FAILURE() << "killed after " << answers << " answers, the play never did " << kind_progress(got);
        else
            EXPECT_EQ(pick(got, GetParam().goods), pick(*last, GetParam().goods))
                << "killed after " << answers << " answers, the goods of " << kind_progress(got);
        if (std::ranges::find(passed, got) == passed.end()) {
            const auto nearest =
                std::ranges::min_element(passed, {}, [&](const Snapshot& one) { return difference(got, one).size(); });
            ADD_FAILURE() << "killed after " << answers << " answers, near command " << nearest - passed.begin() << ":"
                          << difference(got, *nearest);
        }
    }
    EXPECT_GT(interrupted, kills / 2) << "the game mostly ended before it was killed";
}

INSTANTIATE_TEST_SUITE_P(While, Killed, testing::ValuesIn(kinds), [](const auto& kind) { return kind.param.name; });

} // namespace
