// Diamond packs for real money.
#include "engine/core/clock.hpp"
#include "engine/net/http.hpp"
#include "engine/net/settings.hpp"
#include "engine/net/web_reply.hpp"
#include "game/shop/lobby_link.hpp"
#include "game/shop/my_shop.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "platform/ad_sdk.hpp"
#include "platform/call_android.hpp"

namespace game {

using engine::Json;

namespace {

// Indexed by pack, in step with `Tuning::list_buyDiamondGet` and the row of pack buttons: pack 2
// costs 30 and gives the amount at position 2 there. A pack that is added or moved must change
// place in all of them.
constexpr Table<int, 6> list_buyDiamondCostRMB{{1, 6, 30, 60, 128, 328}}; // yuan
constexpr const char* title = "商品";
constexpr const char* description = "描述";
constexpr int platform_with_offers = 5;
constexpr int first_pack_on_offer = 2;
constexpr int order_pay_type = 6;
constexpr int days_between_top_ups = 30;

std::string default_price_label(int pack) {
    return fmt::format("￥{}", list_buyDiamondCostRMB[pack]);
}

} // namespace

// Yields an id only if "code" is the integer 0; the text "0" counts as a refusal. The code is
// tested before "data" is looked up, so a refusal need not carry any data.
std::optional<std::string> order_id_in(const std::string& body) {
    return engine::try_read_reply(payment_service, body, [](const Json& reply) -> std::optional<std::string> {
        const Json& code = reply.at("code");
        log::info("j[\"code\"].ToString() is {}", engine::loggable_value(code));
        if (!code.is_number_integer() || code != 0)
            return std::nullopt;
        const Json& id = reply.at("data").at("orderID");
        // The id may arrive as a number or as text; it leaves as text, the form in which
        // `payForDiamond` is given it.
        return id.is_number() ? engine::json_text(id) : id.get<std::string>();
    });
}

void MyShop::init_diamond_packs() {
    bind_all(this, list_btnBuyDiamond, &MyShop::BuyDiamondForGoogle);
    std::vector<std::string>& prices = state().list_strShowPayPrice;
    // Asked once, before the loop, because the first `push_back` makes the list non-empty. The
    // labels stay in the game state, so a later call finds them there and adds none.
    const bool host_was_silent = prices.empty();
    for (int pack = 0; pack < list_btnBuyDiamond.size(); ++pack) {
        if (host_was_silent)
            prices.push_back(default_price_label(pack));
        const SceneObject& card = list_btnBuyDiamond[pack]->object();
        card.at<ui::Text>("text_amount").set_text(std::to_string(Tuning::list_buyDiamondGet[pack]) + text_of("100101"));
        // A list shorter than the row is not extended: with four prices, cards 4 and 5 show ￥128
        // and ￥328 from the table.
        card.at<ui::Text>("text_cost")
            .set_text(pack < std::ssize(prices) ? prices[static_cast<std::size_t>(pack)] : default_price_label(pack));
        spr_priceOffBg[pack]->set_active(pack >= first_pack_on_offer &&
                                         state().m_nPayPlatformIndex == platform_with_offers);
    }
}

void MyShop::BuyDiamondForGoogle(int nIndex) {
    if (CallAndroid::Instance()->payment_pending())
        return;
    // Kept for `DistributeGold`, which takes no argument and must know the pack. `BuyDiamond`
    // hands its pack to `PaySuccess` through `m_nPayIndex` instead.
    GoldnIndex = nIndex;
    Billiard::PaymentSDK::Pay(CallAndroid::product_id(nIndex), std::to_string(list_buyDiamondCostRMB[nIndex]),
                              description, title, true);
    panel_watingPay.set_active(true);
}

void MyShop::DistributeGold() {
    remember_place(0);
    GetRecharge(GoldnIndex);
}

void MyShop::GetRecharge(int nIndex) {
    log::info("list_buyDiamondGet count is {}, nIndex is {}", Tuning::list_buyDiamondGet.size(), nIndex);
    if (nIndex >= 0 && nIndex < Tuning::list_buyDiamondGet.size())
        CallAndroid::grant_pack(nIndex, false);
}

void MyShop::BuyDiamond(int nIndex) {
    m_nPayIndex = nIndex;
    remember_place(0);
    // With the flag set, payment starts only once the payment service has answered with an order
    // id; otherwise it starts at once, without one.
    if (state().m_bNeedupPayMsgToQVService)
        uploadPayInfo(nIndex);
    else
        CallAndroid::payForDiamond(nIndex, Tuning::list_buyDiamondGet[nIndex], list_buyDiamondCostRMB[nIndex]);
}

void MyShop::uploadPayInfo(int nIndex) {
    const Json order{{"goodsID", CallAndroid::bridge_product(nIndex)},
                     {"buyCnt", 1},
                     {"isPackage", 0},
                     {"payType", order_pay_type},
                     {"packageChannel", state().m_nPayPlatformIndex},
                     {"productCode", "1010"}};
    start(SendPaySuccessMsg(engine::settings().url("payment_service", "/midas/order/create/single"), ChangedInfo(order),
                            nIndex));
}

// The strings are taken by value because this coroutine can still be waiting for the reply when
// `uploadPayInfo` has returned and its temporaries are gone.
Routine MyShop::SendPaySuccessMsg(std::string url, std::string jsonStr, int sendMsgIndex) {
    log::info("Pay url is {}", url);
    log::info("Pay jsonStr is {}", jsonStr);
    // Both strings are moved from here, so whatever logs or reads them belongs above.
    const engine::HttpRequest request{std::move(url), "application/json", std::move(jsonStr)};
    const engine::HttpReply reply = co_await engine::http().send(request);
    if (!reply.ok()) {
        log::error("{}", reply.error);
        co_return;
    }
    log::info("the payment service's reply: {} bytes", reply.body.size());
    if (const auto order = order_id_in(reply.body))
        CallAndroid::payForDiamond(sendMsgIndex, Tuning::list_buyDiamondGet[sendMsgIndex],
                                   list_buyDiamondCostRMB[sendMsgIndex], *order);
    else
        lobby_link::show_prompt("100502", false);
}

void MyShop::PaySuccess() {
    panel_watingPay.set_active(false);
    GetRecharge(m_nPayIndex);
}

void MyShop::PayFail() {
    panel_watingPay.set_active(false);
    lobby_link::show_prompt("100479", true);
}

// True if no earlier time can be read or more than 30 days lie between it and now. Days are cut to
// whole ones: 30 days and 23 hours count as 30 and give false, 31 days give true.
bool MyShop::TopUpLimits() {
    const StoredText last_top_up("recordTimeStampKey");
    const engine::DateTime now = engine::wall_clock().now();
    if (const auto last = engine::DateTime::parse(last_top_up.get())) {
        const auto days = static_cast<int>(std::abs(now - *last) / engine::seconds_per_day);
        log::info("距离上次充值过了{}天", days);
        if (days <= days_between_top_ups)
            return false;
    }
    // Written only on the way to true, so a refused call does not start the period again.
    last_top_up = now.text();
    return true;
}

} // namespace game
