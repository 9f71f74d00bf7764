/*
 * Redeems a typed code over HTTP and pays out what the reply lists. Pressing the button starts a
 * watchdog on the dialog and a request on a component of the game root, and a request number ties
 * the two together. Whichever finishes first reports through getCodeResult, which stops the
 * watchdog and clears the number, so that a later answer is recognised as late. A late success
 * still pays out, with or without the dialog.
 */
#include "engine/core/json.hpp"
#include "engine/net/http.hpp"
#include "engine/net/settings.hpp"
#include "engine/net/web_reply.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/game_root.hpp"
#include "game/account/redeem_reply.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"

namespace game {

using engine::Json;

namespace {

constexpr double watchdog_seconds = 7;
constexpr int http_ok = 200;
constexpr int prompt_font_size = 55;

enum RedeemPropType { Gold = 0, Bill = 6, Diamonds = 17 };
// NoContact takes its value from RedeemReply, so getCodeResult can switch on it beside the codes
// that the service sends.
enum RedeemResult { NoContact = RedeemReply::no_contact, Redeemed = 0, InvalidCode = 1, SpentCode = 3 };

} // namespace

// A kind that is none of the three pays nothing, so an unknown entry does not hinder the others.
// Diamonds are capped at INT_MAX.
void RedeemGrant::pay() const {
    switch (propType) {
    case Gold: return grant(AwardType::gold, sendCnt);
    case Bill: return grant(AwardType::bill, sendCnt);
    case Diamonds: return grant(AwardType::diamond, std::min<long long>(sendCnt, INT_MAX));
    }
}

std::optional<RedeemReply> read_redeem_reply(const std::string& body) {
    return engine::try_read_reply(redeem_service, body, [](const Json& json) -> std::optional<RedeemReply> {
        RedeemReply reply{engine::integer_in(json.at("code")), {}};
        // Any other code returns with no grants and without looking for data, which such a reply
        // may lack.
        if (reply.code != Redeemed)
            return reply;
        for (const Json& entry : json.at("data").get_ref<const Json::array_t&>()) {
            const long long kind = engine::integer_in(entry.at("propType"));
            // Only a non-negative whole number counts. An entry with -5, 5.5 or a quoted 5 is
            // skipped while the rest are kept, so no entry can take currency away.
            if (const Json& amount = entry.at("sendCnt"); amount.is_number_unsigned())
                reply.grants.push_back({kind, engine::integer_in(amount)});
        }
        return reply;
    });
}

namespace {

/// What a redeemed code gives, shown and granted once for each success that the service reports.
void grant_redeemed(const RedeemReply& reply) {
    // A late answer can arrive when there is no lobby. The prompt is then left out, but the grants
    // below are still paid.
    if (HallUIManager* lobby = HallUIManager::Instance())
        lobby->showPromptWithTitle(text_of("100472"), text_of("100473"), true, prompt_font_size);
    // The counters, and the venue's markers with them, are brought up to date once for the whole reply.
    const auto once = state().hooks.currencies_changed.held();
    std::ranges::for_each(reply.grants, &RedeemGrant::pay);
}

/// Sends a redeem code to the maker's service, and grants what that lists. The code is never logged.
class DialogGetCode : public Behaviour {
    void on_create() override {
        btn_close->on_click(this, &DialogGetCode::CloseDialog);
        btn_getCode->on_click(this, &DialogGetCode::SuregetCode);
        input_inputField->on_end_edit(this, &DialogGetCode::End_InputContent);
        set_text_ids(TextAry, {"100446", "100447", "100448"});
        fit_to_long_screen(object());
    }

    void CloseDialog() { object().destroy(); }
    void End_InputContent(const std::string& inp) { str_myGetCode = inp; }

    void SuregetCode() {
        // A running watchdog means that a request is pending, so a second press cannot send the
        // code twice.
        if (cor_askgetCodeTimeOut.running())
            return;
        if (str_myGetCode.empty())
            return HallUIManager::Instance()->showPrompt(text_of("100449"), true);
        obj_waiting.set_active(true);
        const Json message{{"userID", state().m_strRandAccountID},
                           {"cdk", str_myGetCode},
                           {"productCode", "1010"},
                           {"packageChannel", "8"}};
        // The first number is 1, which leaves 0 free for none. Number and watchdog are both in
        // place before the request starts, so an answer finds something to compare with and to
        // stop.
        awaited_request = ++last_request;
        cor_askgetCodeTimeOut = start(WiteForgetCodeTimeOut());
        // The request outlives the dialog: a service that answers after the watchdog has still spent the code.
        FrameWork::GameRoot::Component<FrameWork::MonoComponent>().StartMonoCoroutine(
            SendgetCodeInfo(engine::settings().url("redeem_service", "/cdk/getCode/single"), engine::json_text(message),
                            this, awaited_request));
    }

    // Static, with its strings taken by value, because it may go on after the dialog is destroyed.
    // The dialog is reached only through the Ref, which is tested before each use.
    static Routine SendgetCodeInfo(std::string strUrl, std::string strSendMsg, Ref<DialogGetCode> dialog, int request) {
        const auto sent =
            engine::http().send({.url = strUrl, .content_type = "application/json;charset=utf-8", .body = strSendMsg});
        const engine::HttpReply reply = co_await sent;
        const bool answered = reply.ok() && reply.status == http_ok;
        // A failed request or a status other than 200 gives a default reply, which is reported at
        // once. A body that cannot be read gives no reply at all.
        const std::optional<RedeemReply> read = answered ? read_redeem_reply(reply.body) : RedeemReply{};
        if (!read)
            co_return; // the watchdog reports it
        // The numbers differ once the watchdog has cleared the dialog's, or when a newer request
        // has replaced it. If request 1 times out and the player sends request 2, a late answer to
        // 1 finds 2 here and goes the late way.
        if (dialog && dialog->awaited_request == request)
            co_return dialog->getCodeResult(*read);
        // The watchdog has told the player that the service could not be reached: only a success changes that.
        if (read->code == Redeemed) {
            grant_redeemed(*read);
            if (dialog)
                dialog->CloseDialog();
        }
    }

    Routine WiteForgetCodeTimeOut() {
        co_await seconds(watchdog_seconds);
        // Gives up the waiting only: the request itself is not cancelled.
        getCodeResult({});
    }

    void getCodeResult(const RedeemReply& reply) {
        cor_askgetCodeTimeOut.stop();
        // From here on an answer to this request no longer matches.
        awaited_request = 0;
        obj_waiting.set_active(false);
        HallUIManager& lobby = *HallUIManager::Instance();
        const auto titled = [&](const char* title, const char* text) {
            lobby.showPromptWithTitle(text_of(title), text_of(text), true, prompt_font_size);
        };
        switch (reply.code) {
        // Closing comes last, as it destroys the object that this method runs on. Every other
        // result leaves the dialog open for another try.
        case Redeemed: grant_redeemed(reply); return CloseDialog();
        case InvalidCode: return titled("100474", "100475");
        case SpentCode: return titled("100474", "100476");
        case NoContact: return lobby.showPrompt(text_of("100477"), true);
        default: return lobby.showPrompt(text_of("100478"), true);
        }
    }

    static inline int last_request = 0;
    int awaited_request = 0; ///< the request whose answer the waiting cover stands for; 0 for none
    std::string str_myGetCode;
    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Button> btn_getCode{this, "btn_getCode"};
    Field<ui::InputField> input_inputField{this, "input_inputField"};
    Field<SceneObject> obj_waiting{this, "obj_waiting"};
    FieldList<ui::Text> TextAry{this, "TextAry"};
    RoutineHandle cor_askgetCodeTimeOut;
};
REGISTER_BEHAVIOUR(DialogGetCode);

} // namespace

} // namespace game
