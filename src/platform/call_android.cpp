/*
 * Carries calls out to the host by class and method name and sorts the messages that come back.
 * Outgoing calls go through call, which lets a host's exception reach its caller, or through
 * try_call, which does not. Incoming messages arrive at on_host_message, which settles videos and
 * payments itself and leaves the others to store_message, which writes to the shared game state. A
 * payment runs from CallPay to PayCallback, and pack_being_paid_ and awaiting_payment_ hold what
 * is under way between the two.
 */
#include "platform/call_android.hpp"

#include "engine/core/strings.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/items.hpp"

namespace game {

using engine::HostArguments;

REGISTER_BEHAVIOUR(CallAndroid);

namespace {

constexpr std::string_view bridge_class = "com.quorvin.pombel.tarskToAndroid";
constexpr std::string_view activity = "currentActivity";
// Accepted without effect: on_host_message answers true for these names, so they are told apart
// from unknown ones.
constexpr std::array<std::string_view, 7> ignored_messages{
    "CommentSuccess",   "showYybLoginBtn",   "hideYybLoginBtn", "huaweiCanTouchLogin",
    "playerIsUnderAge", "closeGameEndFrame", "showPromptText"};

void call(std::string_view method, const HostArguments& arguments = {}, std::string_view host_class = bridge_class) {
    // Without a host the call is dropped silently, so callers need no check of their own.
    if (engine::Host* host = engine::host())
        host->call(host_class, method, arguments);
}

/// A fault in the host is only logged.
void try_call(std::string_view method, std::string_view host_class = bridge_class) {
    log::contain([&] { call(method, {}, host_class); });
}

void grant_named_pack(const std::string& identifier, bool restored) {
    // The last character is the pack's index: "com.vemt.zuan3" gives '3' - '0' = 3. One digit is
    // read, which covers packs 0 to 9. An empty identifier gives -1, and the range check below
    // then grants nothing.
    const int pack = identifier.empty() ? -1 : identifier.back() - '0';
    if (pack >= 0 && pack < Tuning::list_buyDiamondGet.size())
        CallAndroid::grant_pack(pack, restored);
}

/// The messages that only leave a value in the game state.
bool store_message(std::string_view method, const std::string& text) {
    GameManager& game = state();
    // Parsed for every message but used by the numeric ones. Text that is no number gives an empty
    // optional, and value_or then keeps the old setting.
    const auto number = engine::parse_number<int>(text);
    if (method == "getPlayerAccount") {
        game.m_strAccountID = text;
        game.m_bIsChannelLogin = true;
        log::info("strMyAccountID get is {}, m_strAccountID is {}", text, game.m_strAccountID);
    } else if (method == "getPlatformID") {
        game.StrPlatformID = text;
    } else if (method == "setMyAge") {
        game.UserAge = number.value_or(game.UserAge);
        log::info("setMyAge is go");
    } else if (method == "ShopPriceChange") {
        log::info("ShopPriceChange get {}", text);
        // Prices are told apart by position alone, in the order in which the host sends them.
        game.list_strShowPayPrice.push_back(text);
    } else if (method == "SetPayUpMsgToQVService") {
        game.m_bNeedupPayMsgToQVService = true;
    } else if (method == "SetPayPlatIndex") {
        game.m_nPayPlatformIndex = number.value_or(game.m_nPayPlatformIndex);
    } else if (method == "getHighGradeAccount") {
        game.g_bIsHighLevel = true;
    } else if (method == "SetNeedShowVideoAd") {
        // This message can switch video ads off but never on again. "0" clears the flag; "1"
        // leaves it, and so does text that is no number, because an empty optional is unequal to
        // 0.
        game.g_bIsNeedVideoAd = game.g_bIsNeedVideoAd && number != 0;
    } else {
        return false;
    }
    return true;
}

/// Turns the back key into a request to quit.
class AndroidBackClick : public Behaviour {
    void on_frame() override {
        if (!world().input().pressed(engine::Key::Escape))
            return;
        log::info("---调用返回方法---");
        CallAndroid::Call_AppQuit();
    }
};
REGISTER_BEHAVIOUR(AndroidBackClick);

} // namespace

void CallAndroid::on_create() {
    // The first bridge created stays the instance, and a later one does not take its place.
    if (!instance)
        instance = this;
}

bool CallAndroid::on_host_message(std::string_view method, const std::string& argument) {
    if (method == "watchVideoComplete") {
        // The callback is taken out before it runs. A repeated message then finds nothing to pay,
        // and a reward that starts another video does not lose the callback it has just set.
        if (const Action reward = std::exchange(androidVideoCallback, nullptr))
            reward();
    } else if (method == "PayResultFromAndroid") {
        PayCallback(argument);
    } else if (method == "CallBackCancelPay") {
        awaiting_payment_ = false; // the pack is kept, since the payment may go through all the same
    } else if (method == "getBillingGold" || method == "getQueryGold") {
        // Both messages grant the pack alike; they differ in the restored flag that the listeners
        // of diamonds_bought receive.
        grant_named_pack(argument, method == "getQueryGold");
    } else {
        return store_message(method, argument) || std::ranges::count(ignored_messages, method) > 0;
    }
    return true;
}

void CallAndroid::showVideoForAndroid(Action callBack, int /*nRewardType*/) {
    // Stored before the host is called, so that an answer finds it in place. A second request
    // replaces a callback that is still waiting.
    androidVideoCallback = std::move(callBack);
    try_call("showVideo");
}

std::string CallAndroid::product_id(int pack) {
    // Built from the pack's diamond count and not from its index: an entry of 500 gives
    // "com.selkwarth.500". The index must lie within the table, and two packs with equal counts
    // could not be told apart.
    return fmt::format("com.selkwarth.{}", Tuning::list_buyDiamondGet[pack]);
}

std::string CallAndroid::bridge_product(int pack) {
    // Built from the index, so that grant_named_pack can read it back from the last character.
    return fmt::format("com.vemt.zuan{}", pack);
}

void CallAndroid::CallPay(int payPlatform, const std::string& productId, const std::string& amount,
                          const std::string& description, const std::string& title, const std::string& ext,
                          const std::string& orderid) {
    // One payment at a time: a request made while another is awaited is dropped, so it cannot
    // overwrite the pack being paid for.
    if (!engine::host() || payment_pending())
        return;
    // Called before any state changes. If the host throws, awaiting_payment_ stays false and the
    // next attempt is not blocked.
    call("PayCallGoogle", {payPlatform, productId, amount, description, title, ext, orderid}, activity);
    // Forgets a pack kept from a cancelled payment. Otherwise a product that matches no pack would
    // leave the old one to be granted.
    pack_being_paid_.reset();
    for (int pack = 0; pack < Tuning::list_buyDiamondGet.size(); ++pack)
        if (product_id(pack) == productId)
            pack_being_paid_ = pack;
    awaiting_payment_ = true;
}

void CallAndroid::PayCallback(const std::string& isSuccess) {
    awaiting_payment_ = false;
    // Taking the pack out makes a result count once: a repeated message finds none and returns. A
    // result that follows a cancel still finds its pack.
    const auto pack = std::exchange(pack_being_paid_, std::nullopt);
    if (!pack)
        return;
    // "false", in any mixture of cases, is the one text that means failure.
    if (engine::lower_case(isSuccess) == "false")
        return log::info("支付失败");
    log::info("支付成功，发放物品");
    grant_pack(*pack, false);
}

void CallAndroid::grant_pack(int pack, bool restored) {
    // The index is not checked here: grant_named_pack checks it first, and CallPay stores indexes
    // from its own loop. The grant precedes the signal, so that listeners hear of it once it is
    // done.
    grant(AwardType::diamond, Tuning::list_buyDiamondGet[pack]);
    state().hooks.diamonds_bought.emit(Tuning::list_buyDiamondGet[pack], restored);
}

void CallAndroid::Call_AppQuit() {
    log::info("安卓点击返回按钮");
    call("exitGame");
}

void CallAndroid::callAndroideshowcomment() {
    try_call("showcomment", activity);
}

void CallAndroid::GetShopPrice() {
    call("AskShopPrice");
}

void CallAndroid::callAndroidOppoMoreGame() {
    try_call("showOppoMoreGame");
}

void CallAndroid::Call_Login(Action afterLogin, Action faildLogin) {
    log::info("Call_Login is go");
    log::info("afterLogin is {}, faildLogin is {}", afterLogin != nullptr, faildLogin != nullptr);
    // The method is static but the callbacks live in the instance, so the bridge must have been
    // created before a login starts.
    instance->act_afterLogin = std::move(afterLogin);
    instance->act_faildLogin = std::move(faildLogin);
    try_call("showPrivicePrompt");
}

void CallAndroid::showInterstitialForAndroid() {
    try_call("showInterstitial");
}

void CallAndroid::Call_Logout() {
    call("showLogin");
}

void CallAndroid::payForDiamond(int nIndex, int nDiamondCount, int nCostRmb) {
    // Leaves pack_being_paid_ alone, so PayCallback learns of no pack from here. A grant for it
    // has to come with a message that names the pack, getBillingGold or getQueryGold.
    call("googlepayCode", {bridge_product(nIndex), nDiamondCount, nCostRmb});
}

void CallAndroid::payForDiamond(int nIndex, int nDiamondCount, int nCostRmb, const std::string& str_orderID) {
    call("orderPayCode", {bridge_product(nIndex), nDiamondCount, nCostRmb, str_orderID});
}

void CallAndroid::ShakePhone() {
    call("ShakePhone");
}

void CallAndroid::loginByQQ() {
    call("loginByQQ");
}

void CallAndroid::loginByWX() {
    call("loginByWX");
}

} // namespace game
