/*
 * Redeems gift codes in the lobby's dialog against a local server and compares prompts, balances
 * and requests. A test sets the server's reply, types a code with open_and_type(), notes the
 * balance and only then presses the button, so that the difference is the reply's doing. Replies
 * can be held back until release(), which is how the tests get an answer that comes after the
 * watchdog's prompt. The game reads the service's address from a settings file, so the server must
 * exist before the game does.
 */
#include "game/state/define_data.hpp"
#include "game/state/language_manager.hpp"
#include "play/account/account.hpp"
#include "support/file_opens.hpp"
#include "support/loopback_server.hpp"
#include "support/settings_file.hpp"

namespace {

using game::state;
using game::text_of;
using test::LoopbackServer;

const std::string path = "/cdk/getCode/single";

void open_and_type(test::Account& play, std::string_view code) {
    play("tap HallUIManager.btn_myGetCode");
    play("wait 0.5");
    play.fill("DialogGetCode.input_inputField", code);
}

/// A reply that grants one gold that many times.
std::string gold_one_by_one(int grants) {
    // Kind 0 is gold, and each entry is a grant of its own, so the reply's length grows with the
    // number of grants.
    engine::Json data = engine::Json::array();
    for (int i = 0; i < grants; ++i)
        data.push_back({{"propType", 0}, {"sendCnt", 1}});
    return engine::json_text({{"code", 0}, {"data", data}});
}

struct Redeem : testing::Test {
    LoopbackServer server;
    test::SettingsFile settings{{{"redeem_service", server.address()}}};
    test::Account play{{.config = settings.path()}};
};

TEST_F(Redeem, GrantsOnlySoundAmountsOfKnownKinds) {
    // Three entries count: 5000 gold, 20 diamonds and 7 bills. The others have an unknown kind, a
    // negative or fractional amount, or a number given as text, and they are passed over without
    // spoiling the sound ones.
    server.answer(path, {R"({"code":0,"data":[{"propType":0,"sendCnt":5000},{"propType":17,"sendCnt":20},
        {"propType":6,"sendCnt":7},{"propType":5,"sendCnt":9},{"propType":0,"sendCnt":-300},
        {"propType":17,"sendCnt":1.5},{"propType":17,"sendCnt":"4"}]})"});
    // The quotes and the backslash would break out of a JSON string, or add a second cdk field, if
    // the code were pasted into the body unescaped.
    const std::string code = R"(GIFT","cdk":"\礼)";
    open_and_type(play, code);
    const long gold = play.gold();
    const int diamonds = state().myDiamond;
    const game::BigInt bills = game::DefineData::Ins()->GetSuperMoney.get();
    play("tap DialogGetCode.btn_getCode");
    EXPECT_EQ(play.take_prompt(), text_of("100473"));

    EXPECT_EQ(play.gold(), gold + 5000);
    EXPECT_EQ(play.text("HallUIManager.textDiamond"), std::to_string(diamonds + 20));
    EXPECT_EQ(game::DefineData::Ins()->GetSuperMoney.get(), bills + 7);
    EXPECT_FALSE(play.shown("DialogGetCode"));
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json;charset=utf-8");
    // Comparing the whole parsed body also catches fields that are missing or extra.
    EXPECT_EQ(engine::parse_json(request.body),
              (engine::Json{{"userID", ""}, {"cdk", code}, {"productCode", "1010"}, {"packageChannel", "8"}}));
    play.expect_no_trace_of("GIFT");
}

TEST_F(Redeem, EveryFailureHasItsPromptAndLeavesTheDialogOpen) {
    // The service's own codes 1, 3 and 2 have their own prompts; everything else counts as a
    // failed contact. That includes a good body with status 503, a truncated one, one held back
    // and one of 150,000 grants. An entry with no amount at all spoils the whole reply, so the 50
    // gold before it is not granted either.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{R"({"code":1})"}, "100475"},
        {{R"({"code":3})"}, "100476"},
        {{R"({"code":2})"}, "100478"},
        {{R"({"code":0,"data":[]})", 503}, "100477"},
        {{"<html>"}, "100477"},
        {{R"({"code":0,"data":[{"propType":0,"sendCnt":50)"}, "100477"},
        {{R"({"code":0,"data":[{"propType":0,"sendCnt":50},{"propType":0}]})"}, "100477"},
        {{R"({"code":0,"data":[{"propType":0,"sendCnt":50}]})", 200, true}, "100477"},
        {{gold_one_by_one(150'000)}, "100477"}};
    open_and_type(play, "GIFT");
    const long gold = play.gold();
    for (const auto& [reply, text_id] : cases) {
        server.answer(path, reply);
        // The button is pressed again without reopening the dialog, so a dialog that closed on a
        // failure would stop the test here.
        play("tap DialogGetCode.btn_getCode");
        EXPECT_EQ(play.take_prompt(), text_of(text_id)) << reply.body;
    }
    // Checked once for all the cases, since none of them may grant anything.
    EXPECT_EQ(play.gold(), gold);
}

// The lobby's counters and the venue's markers, which read the venue's file, are brought up to date once a reply.
TEST_F(Redeem, AReplyOfManyGrantsIsGrantedAsCheaplyAsOneOfOne) {
    test::FileOpens venue_reads(play.data_folder() / "BallRoom.json");
    const auto venue_reads_for = [&](int grants) {
        server.answer(path, {gold_one_by_one(grants)});
        open_and_type(play, "GIFT");
        // Drops the reads that opening the dialog has caused, so only those of the reply are
        // counted.
        venue_reads.taken();
        play("tap DialogGetCode.btn_getCode");
        EXPECT_EQ(play.take_prompt(), text_of("100473"));
        play.until_lobby(); // which greets the player again while the new player's package is not taken
        return venue_reads.taken();
    };
    const long gold = play.gold();
    const long for_one = venue_reads_for(1);
    EXPECT_EQ(venue_reads_for(2000), for_one);
    // One grant from the first call and 2000 from the second.
    EXPECT_EQ(play.gold(), gold + 2001);
}

// The watchdog has told the player that the service could not be reached, but the service has spent the code.
TEST(RedeemLate, ASuccessIsGrantedOnceWithItsPromptWhereverTheDialogIsAndAFailureChangesNothing) {
    const struct {
        const char* reply;
        bool closed; ///< by the player, before the reply comes
        const char* prompt;
        long gained;
    } cases[] = {
        {R"({"code":0,"data":[{"propType":0,"sendCnt":5000}]})", false, "100473", 5000},
        {R"({"code":0,"data":[{"propType":0,"sendCnt":5000}]})", true, "100473", 5000},
        {R"({"code":3})", false, nullptr, 0},
    };
    // Every case needs a fresh server and game, because the reply is held back once and then
    // released.
    for (const auto& [body, closed, prompt, gained] : cases) {
        LoopbackServer server;
        server.answer(path, {body, 200, true});
        const test::SettingsFile settings{{{"redeem_service", server.address()}}};
        test::Account play{{.config = settings.path()}};
        open_and_type(play, "GIFT");
        const long gold = play.gold();
        play("tap DialogGetCode.btn_getCode");
        // The watchdog's prompt must come first; only then is the real reply let through.
        EXPECT_EQ(play.take_prompt(), text_of("100477"));
        if (closed)
            play("tap DialogGetCode.btn_close");
        server.release();
        if (prompt) {
            EXPECT_EQ(play.take_prompt(), text_of(prompt)) << body;
        }
        // Leaves time for a second prompt or a second grant to show itself.
        play("wait 3");
        EXPECT_FALSE(play.shown("DialogPrompt")) << body;
        // The dialog stays only after a failure that the player has not closed; a late success
        // closes it.
        EXPECT_EQ(play.shown("DialogGetCode"), !prompt && !closed) << body;
        EXPECT_EQ(play.gold(), gold + gained) << body;
        // One request in all: the game must not send the code again after the watchdog has given
        // up.
        EXPECT_EQ(server.requests().size(), 1);
    }
}

// With no service in the settings, an empty code still gets its own prompt, so the entry is
// checked first. The limit of 0.1 seconds shows that a real code fails without waiting for the
// watchdog.
TEST(RedeemWithoutAService, FailsAtOnce) {
    test::Account play;
    open_and_type(play, "");
    play("tap DialogGetCode.btn_getCode");
    EXPECT_EQ(play.take_prompt(), text_of("100449"));
    play.fill("DialogGetCode.input_inputField", "GIFT");
    play("tap DialogGetCode.btn_getCode");
    play("until DialogPrompt 0.1");
    EXPECT_EQ(play.take_prompt(), text_of("100477"));
}

} // namespace
