/*
 * Drives the real-name dialog in the lobby against a local server that plays the region lookup and
 * both checking services. The fixture starts the game, gate() puts the player before the check,
 * and attempt() sends the typed entries and returns the prompt that answers them. The tests then
 * compare three things: the requests the server received, the state the game stored and the
 * screens that are up. Which service is asked depends on how often the same entries were tried, so
 * the order and number of attempts matter.
 */
#include "engine/core/device.hpp"
#include "engine/core/digest.hpp"
#include "framework/game_model.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "play/account/account.hpp"
#include "support/loopback_server.hpp"
#include "support/settings_file.hpp"

#include <gmock/gmock.h>

namespace {

using game::HallUIManager;
using test::LoopbackServer;
using testing::HasSubstr;

// Both services run on the same server, so the path alone tells which of them was asked.
const std::string outside = "/api/rn/check/vemt", maker = "/dc1/realName/check";
// Digits 7 to 14 of an identity number are the date of birth, here 31 December 1949 and 10 June
// 2012, and the last character is a check character, which may be X.
const std::string name = "买买提·艾力", adult_id = "11010519491231002X", minor_id = "11010520120610001X";
const std::string suffix = "_0123456789abcdef";
constexpr const char* refused = "实名失败";
constexpr const char* no_contact = "通信失败";

// In these tests 1 lets an adult through, 0 comes with the minor, 2 is a refusal and 3 is not
// understood. The doubled braces are fmt's way of writing single ones.
LoopbackServer::Reply outside_status(int status) {
    return {fmt::format(R"({{"errcode":0,"data":{{"result":{{"status":{}}}}}}})", status)};
}

struct RealName : testing::Test {
    RealName() {
        // The region answer must be in place before the game starts, which is why the game is
        // built here and not as a plain member.
        server.answer("/lobby/ip", {R"({"countryCode":"CN"})"});
        play.emplace(app::Options{.config = settings.path(), .now = "2026-06-01 12:00:00"});
    }

    /// The lobby has set its own channel, in which everybody counts as adult.
    void gate(std::string_view channel = "8", int state = 0) {
        (*play)("host getPlatformID {}", channel);
        (*play)("set qv_rh5w_is_audlt {}", state);
        // The lobby has already greeted the player under its own channel, so the greeting is
        // repeated for the new channel and state to take effect.
        HallUIManager::Instance()->greet();
        (*play)("wait 0.5");
    }
    void enter(std::string_view typed_name, std::string_view typed_id) {
        play->fill("DialogRealName.input_inputField[0]", typed_name);
        play->fill("DialogRealName.input_inputField[1]", typed_id);
    }
    void confirm() { (*play)("tap DialogRealName.btn_toAuthentication"); }
    // Taking the prompt also closes it, which leaves the dialog's button free for the next
    // attempt.
    std::string attempt() {
        confirm();
        return play->take_prompt();
    }
    /// Without the region lookup.
    std::vector<LoopbackServer::Request> checks() const {
        auto requests = server.requests();
        std::erase_if(requests, [](const auto& request) { return request.path != outside && request.path != maker; });
        return requests;
    }
    driver::Json stored(std::string_view key) { return (*play)("get {}", key)["value"]; }

    // The order of the members matters: the settings need the server's address, and the game,
    // destroyed first, needs both.
    LoopbackServer server;
    test::SettingsFile settings{{{"region_service", server.address()},
                                 {"real_name_service", server.address()},
                                 {"maker_real_name_service", server.address()},
                                 {"real_name_sign_suffix", suffix}}};
    std::optional<test::Account> play;
};

TEST_F(RealName, AnAdultGoesOnToTheWelcomeGift) {
    server.answer(outside, outside_status(1));
    gate("7");
    // The stray spaces and the small x are typed on purpose; the form that is sent must hold the
    // cleaned name and number.
    enter("买买提 ·艾力", "110105 19491231002x");
    EXPECT_THAT(attempt(), HasSubstr("祝您游戏愉快"));
    EXPECT_FALSE(play->shown("DialogRealName"));
    EXPECT_TRUE(play->shown("NewPlayerRewardWindow"));
    EXPECT_EQ(stored("qv_rh5w_is_audlt"), 1);
    EXPECT_EQ(stored("RealNamePass"), 1);
    const std::map<std::string, std::string> form{
        {"ai", engine::md5(engine::device().unique_id)}, {"name", name}, {"idNum", adult_id}};
    EXPECT_EQ(checks().at(0).form, form);
    play->expect_no_trace_of(name);
    play->expect_no_trace_of(adult_id);
}

TEST_F(RealName, AMinorIsBarredUntilTheEighteenthBirthdayWhateverIsTypedMeanwhile) {
    server.answer(outside, outside_status(0));
    gate();
    enter(name, minor_id);
    confirm();
    (*play)("until DialogPrompt");
    EXPECT_THAT(play->text("DialogPrompt.text_info"), HasSubstr("未成年"));
    // Without a close button the player cannot get past the prompt.
    EXPECT_FALSE(play->shown("DialogPrompt.btn_close"));
    EXPECT_EQ(stored("qv_rh5w_is_audlt"), 2);

    // A later refusal for an adult's number must not replace the minor's stored birthday, on which
    // the ban depends.
    server.answer(outside, outside_status(2));
    HallUIManager::Instance()->OpenRealNamePanel();
    (*play)("wait 0.5");
    enter(name, adult_id);
    EXPECT_THAT(attempt(), HasSubstr(refused));
    EXPECT_EQ(stored("qv_rh5w_player_birthday"), "20120610");

    // Eighteen years after 10 June 2012 is 10 June 2030, so the two times lie an hour before and
    // an hour after that midnight.
    for (const auto& [now, state] : {std::pair{"2030-06-09 23:00:00", 2}, {"2030-06-10 01:00:00", 1}}) {
        play->restart(now);
        play->until_lobby();
        // State 2 is set again each time, so the 1 after the birthday can only come from the
        // greeting itself.
        gate("8", 2);
        EXPECT_EQ(stored("qv_rh5w_is_audlt"), state);
        EXPECT_EQ(play->shown("DialogPrompt"), state == 2);
    }
}

TEST_F(RealName, TheThirdAttemptGoesToTheMakerWhoseAnswerIsFinal) {
    server.answer(outside, outside_status(2));
    server.answer(maker, {R"({"code":0,"data":{"check":false}})"});
    gate();
    enter(name, adult_id);
    // Four attempts make three requests: two to the outside service and one to the maker's. The
    // fourth is refused without asking, because the maker has already answered for this pair.
    for (int i = 0; i < 4; ++i)
        EXPECT_THAT(attempt(), HasSubstr(refused));
    const auto sent = checks();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].path, outside);
    // The signature is the MD5 of name, number and suffix joined in this order without separators.
    const std::map<std::string, std::string> form{
        {"realName", name}, {"cardNo", adult_id}, {"sign", engine::md5(name + adult_id + suffix)}};
    EXPECT_EQ(sent[2].form, form);

    server.answer(maker, {R"({"code":0,"data":{"check":true,"age":18}})"});
    // A new name begins a new count, so its first attempt goes outside again and its third reaches
    // the maker, who now accepts.
    enter("张三", adult_id);
    attempt();
    EXPECT_EQ(checks().back().path, outside);
    attempt();
    EXPECT_THAT(attempt(), HasSubstr("祝您游戏愉快"));
    // Besides the entries, neither the signing suffix nor the maker's reply may end up in the log
    // or in a file.
    for (const std::string& secret : {name, adult_id, suffix, std::string("\"check\"")})
        play->expect_no_trace_of(secret);
}

TEST_F(RealName, BadEntriesAreNotSent) {
    gate();
    // The cases are an empty name, a number too short, a name in Latin letters, a wrong check
    // character (1 where X belongs) and the older form of 15 digits.
    const std::tuple<std::string, std::string, const char*> cases[] = {{" ", adult_id, refused},
                                                                       {name, "12345", "身份证格式错误"},
                                                                       {"Zhang", adult_id, refused},
                                                                       {name, "110105194912310021", refused},
                                                                       {name, "110105491231002", refused}};
    for (const auto& [typed_name, typed_id, prompt] : cases) {
        // The single space in the table stands for a field left empty.
        enter(typed_name == " " ? "" : typed_name, typed_id);
        EXPECT_THAT(attempt(), HasSubstr(prompt)) << typed_id;
    }
    EXPECT_TRUE(checks().empty());
}

TEST_F(RealName, AFailedRequestIsReportedAtOnceAndAnUnreadableReplyByTheWatchdog) {
    gate();
    // The flag says whether the dialog is still waiting after 6.5 seconds. A server error ends the
    // wait at once, while a reply that cannot be read leaves it to the watchdog.
    const std::pair<LoopbackServer::Reply, bool> cases[] = {{{.status = 500}, false},
                                                            {{"<html>"}, true},
                                                            {{R"({"errcode":0,"data":{"res)"}, true},
                                                            {outside_status(3), true}};
    // The name grows by a character per case, so each pair is new; a third attempt with the same
    // pair would go to the maker instead.
    for (std::string pair_name = "张三"; const auto& [reply, waits] : cases) {
        server.answer(outside, reply);
        enter(pair_name += "丰", adult_id);
        confirm();
        (*play)("wait 6.5");
        EXPECT_EQ(play->shown("DialogRealName.obj_waiting"), waits) << reply.body;
        EXPECT_THAT(play->take_prompt(), HasSubstr(no_contact));
    }
    // The last field holds the reply back, so the watchdog must end the attempt and the stored
    // state must stay 0.
    server.answer(outside, {outside_status(0).body, 200, true});
    EXPECT_THAT(attempt(), HasSubstr(no_contact));
    EXPECT_EQ(stored("qv_rh5w_is_audlt"), 0);
}

TEST_F(RealName, OfflineTheDialogWaitsForTheNetworkAndTheNextLobby) {
    engine::device().network_reachable = false;
    gate();
    // The second greeting while offline must not lead to a second dialog, which the count at the
    // end checks.
    gate();
    (*play)("wait 25");
    EXPECT_FALSE(play->shown("DialogRealName"));
    (*play)("enter 2");
    // The network returns while the player is at a table, so the dialog has to wait until the
    // lobby is loaded again.
    engine::device().network_reachable = true;
    (*play)("wait 11");
    engine::world().load_scene("myHall");
    (*play)("until DialogRealName");
    (*play)("wait 1");
    const auto& screens = HallUIManager::Instance()->object().children();
    EXPECT_EQ(std::ranges::count_if(screens, [](const auto& child) { return child->name == "DialogRealName"; }), 1);
}

TEST_F(RealName, OutsideTheCountryNobodyIsAsked) {
    // The server has placed the player in the country, so the result of the lookup is overridden
    // here.
    Billiard::GameModel::Instance().IsUserIPInCN = false;
    gate();
    EXPECT_FALSE(play->shown("DialogRealName"));
    EXPECT_TRUE(play->shown("NewPlayerRewardWindow"));
}

} // namespace
