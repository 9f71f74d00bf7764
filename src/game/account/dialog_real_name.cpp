/*
 * Takes a name and an ID number, checks them on the device and then has a service verify them. The
 * attempts already made with the pair decide which service is asked and in what form the name is
 * sent. The request runs beside a watchdog, and the outcome of either goes to
 * AuthenticationRealname, which stops the watchdog, uncovers the dialog and tells the player. A
 * verdict of adult or minor is also recorded in the game model.
 */
#include "engine/core/device.hpp"
#include "engine/core/strings.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/game_model.hpp"
#include "framework/message_mgr.hpp"
#include "game/account/real_name_services.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/identity_checks.hpp"
#include "game/state/presentation.hpp"
#include "game/state/string_switch.hpp"

namespace game {

using Billiard::GameModel;
using StringSwitch::IdAgeCheckResult;

namespace {

constexpr double watchdog_seconds = 7;
constexpr const char* refusal = "实名失败，姓名或身份证号错误，请检查后重试";

// Removes the ASCII space wherever it stands; tabs and full-width blanks stay.
std::string without_blanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Turns any last character that is not an ASCII digit into a capital X, so a number ending in 12x
// ends in 12X. Working on code points replaces a multi-byte character whole. The text must not be
// empty, as back() needs a character; ToAuthentication checks that first.
std::string with_check_letter(const std::string& id) {
    std::u32string characters = engine::decode_utf8(id);
    if (characters.back() < U'0' || characters.back() > U'9')
        characters.back() = U'X';
    return engine::encode_utf8(characters);
}

void prompt(const char* text) {
    HallUIManager::Instance()->showPrompt(text, true);
}

/// Asks for a name and a national ID number, and has them verified. Only a verdict of adult or minor closes it.
/// Neither the pair nor a service's reply is ever logged.
class DialogRealName : public Behaviour {
    void on_create() override {
        btn_toAuthentication->on_click(this, &DialogRealName::ToAuthentication);
        // The order of the list matters: field 0 is the name, field 1 the ID number.
        input_inputField[0]->on_end_edit(this, &DialogRealName::End_InputContent0);
        input_inputField[1]->on_end_edit(this, &DialogRealName::End_InputContent1);
        fit_to_long_screen(object());
    }

    void End_InputContent0(const std::string& inp) { str_name = without_blanks(inp); }
    void End_InputContent1(const std::string& inp) { str_id = without_blanks(inp); }

    void ToAuthentication() {
        if (cor_askRealNameTimeOut.running())
            return;
        if (str_name.empty() || str_id.empty())
            return prompt(refusal);
        // Done before the attempts are looked up, so that a number typed with x or X counts as the
        // same pair.
        str_id = with_check_letter(str_id);
        const RealNameAttempts attempts(str_name, str_id);
        // A pair already marked as answered is refused again without a request.
        if (attempts.answered())
            return AuthenticationRealname(RealNameResult::Refused);
        // Only the form is judged here. Adult and minor both go on, because the pair still has to
        // be verified.
        switch (StringSwitch::GetIDIsAudlt(str_id, str_name)) {
        case IdAgeCheckResult::Invalid: return prompt("身份证格式错误");
        case IdAgeCheckResult::NoName: return prompt("姓名不能为空");
        default: break;
        }
        if (!StringSwitch::IsValidName(str_name) || !StringSwitch::IsValidNumber(str_id))
            return AuthenticationRealname(RealNameResult::Refused);

        obj_waiting.set_active(true);
        // The watchdog starts before the request, since AuthenticationRealname stops it: started
        // afterwards, it could outlast a request that had ended at once.
        cor_askRealNameTimeOut = start(WiteForRealNameTimeOut());
        cor_realName = start(request_for(attempts));
    }

    // The second attempt sends the name converted by SwitchCHTToGbCHS, and Later turns to the
    // maker's service. Any other attempt sends the name as typed to the outside service.
    Routine request_for(const RealNameAttempts& attempts) {
        using enum RealNameAttempts::Attempt;
        const auto attempt = attempts.count();
        if (attempt == Later)
            return AskQueryRealName(attempts);
        return SendRealnameInfo(StringSwitch::Md5Sum(engine::device().unique_id),
                                attempt == Second ? StringSwitch::SwitchCHTToGbCHS(str_name) : str_name, str_id);
    }

    // A reply that cannot be read ends neither request routine's attempt: the watchdog does.

    Routine SendRealnameInfo(std::string diviceID, std::string name, std::string idCard) {
        const auto sent = engine::http().send(outside_real_name_request(diviceID, name, idCard));
        const engine::HttpReply reply = co_await sent;
        if (!reply.ok())
            co_return AuthenticationRealname(RealNameResult::NoContact);
        log::info("收到实名认证返回结果");
        // This service tells only whether the pair passed, so the age comes from the ID number
        // itself.
        if (const std::optional<bool> passed = read_outside_reply(reply.body))
            AuthenticationRealname(*passed ? result_by_birth_date() : RealNameResult::Refused);
    }

    // The attempts are taken by value: the object in ToAuthentication is gone by the time the
    // reply resumes this routine.
    Routine AskQueryRealName(RealNameAttempts attempts) {
        const auto sent = engine::http().send(maker_real_name_request(str_name, str_id));
        const engine::HttpReply reply = co_await sent;
        // Without contact the pair is not marked, so it can be sent again.
        if (!reply.ok())
            co_return AuthenticationRealname(RealNameResult::NoContact);
        // Marked before the body is read, so a reply that cannot be read uses up the pair too.
        attempts.mark_answered();
        if (const auto result = read_maker_reply(reply.body))
            AuthenticationRealname(*result);
    }

    Routine WiteForRealNameTimeOut() {
        co_await seconds(watchdog_seconds);
        // The request is stopped first, so that a late reply cannot report a second outcome.
        cor_realName.stop();
        AuthenticationRealname(RealNameResult::NoContact);
    }

    RealNameResult result_by_birth_date() const {
        switch (StringSwitch::GetIDIsAudlt(str_id, str_name)) {
        case IdAgeCheckResult::Adult: return RealNameResult::Adult;
        case IdAgeCheckResult::Minor: return RealNameResult::Minor;
        // An invalid number or a missing name is refused even though the service passed the pair.
        default: return RealNameResult::Refused;
        }
    }

    void AuthenticationRealname(RealNameResult nResultType) {
        cor_askRealNameTimeOut.stop();
        obj_waiting.set_active(false);
        // The cases that return leave the dialog open for another try; those that break go on to
        // destroy it.
        switch (nResultType) {
        case RealNameResult::NoContact: return prompt("通信失败，请检查网络环境后重试");
        case RealNameResult::Refused: return prompt(refusal);
        case RealNameResult::Minor:
            record_verdict(false);
            HallUIManager::Instance()->showPrompt("实名成功，由于您目前未成年，禁止游玩。", true, 50, true);
            break;
        case RealNameResult::Adult:
            record_verdict(true);
            GameModel::Instance().CanGetRealNameReward = true;
            prompt("实名成功，祝您游戏愉快");
            // Triggered once the verdict and the reward flag are set, so a listener that reads the
            // model finds both.
            Billiard::MessageMgr::Ins().Trigger(Billiard::MessageType::CompleteRealName);
            break;
        }
        object().destroy();
    }

    void record_verdict(bool adult) const {
        GameModel& model = GameModel::Instance();
        StringSwitch::store_birth_date(str_id);
        model.IsUserRealNameSuccess = adult;
        model.UserRealNameState = adult ? Billiard::RealNameState::Adult : Billiard::RealNameState::Minor;
    }

    std::string str_name, str_id;
    Field<ui::Button> btn_toAuthentication{this, "btn_toAuthentication"};
    FieldList<ui::InputField> input_inputField{this, "input_inputField"};
    Field<SceneObject> obj_waiting{this, "obj_waiting"};
    RoutineHandle cor_realName, cor_askRealNameTimeOut;
};
REGISTER_BEHAVIOUR(DialogRealName);

} // namespace

} // namespace game
