// Gold for diamonds, and the gold and diamonds that come for a video.
#include "game/shop/lobby_link.hpp"
#include "game/shop/my_shop.hpp"
#include "game/state/clocks.hpp"
#include "game/state/game_manager.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

namespace {

constexpr Table<int, 7> list_buyGoldCost{{1, 10, 30, 50, 100, 500, 1000}}; // diamonds
// One entry longer than the costs: the last is the gold for a video, which has no price. Elsewhere
// the index pairs the two, so pack 2 gives 30000 gold for 30 diamonds.
constexpr Table<int, 8> list_buyGoldGet{{1000, 10000, 30000, 50000, 100000, 500000, 1000000, 10000}};
// The first index past the priced packs, here 7. A priced pack added to both tables, ahead of the
// video entry, moves it along.
constexpr int video_pack = list_buyGoldCost.size();
constexpr int free_diamonds = 5;

// 1 means claimed, and any other value leaves the gift open.
StoredInt free_diamonds_claimed() {
    return {"qv_get_free_diamond"};
}

DayStamp free_diamonds_day() {
    return DayStamp("qv_dorvu_free_diamond_time");
}

// Passes no close action, so the shop stays open afterwards. Its item lists are not affected by a
// change of currency.
void give(AwardType currency, int amount) {
    grant(currency, amount);
    lobby_link::show_reward(static_cast<int>(currency), amount);
}

/// A whole card is the button; only the plate at its foot greys.
void set_available(ui::Button& card, bool available) {
    card.set_enabled(available);
    card.object().at<ui::Image>("spr_buyIt").set_sprite(available ? "Kit/button_video" : "Kit/button_disabled");
}

} // namespace

void MyShop::init_gold_packs() {
    bind_all(this, list_btnBuyGold, &MyShop::BuyGold);
    for (int pack = 0; pack < list_btnBuyGold.size(); ++pack) {
        const SceneObject& card = list_btnBuyGold[pack]->object();
        card.at<ui::Text>("text_amount").set_number(list_buyGoldGet[pack]);
        if (pack != video_pack)
            card.at<ui::Text>("text_cost").set_number(list_buyGoldCost[pack]);
    }
    // The card must exist even when videos are off, since show_video_gold() still writes to it. It
    // is only hidden.
    list_btnBuyGold[video_pack]->object().set_active(state().g_bIsNeedVideoAd);
    show_video_gold();

    btn_freeDiamond->on_click(this, &MyShop::FreeDiamondClick);
    btn_freeDiamond.object().at<ui::Text>("text_amount").set_number(free_diamonds);
    btn_freeDiamond.set_active(state().g_bIsNeedVideoAd);
    RefreshFreeDiamondState();
}

void MyShop::show_video_gold() {
    ui::Button& card = *list_btnBuyGold[video_pack];
    const int left = std::max(daily_.free_gold_left.get(), 0);
    card.object()
        .at<ui::Text>("spr_buyIt/text_count")
        .set_text(fmt::format("{}/{}", left, DailyAllowances::free_gold_a_day));
    set_available(card, left > 0);
}

void MyShop::BuyGold(int nIndex) {
    remember_place(0);
    if (nIndex == video_pack) {
        // The allowance is not lowered here but in GetVideoReward(), the callback, so asking for a
        // video does not use it up.
        if (daily_.free_gold_left > 0)
            ADSDK::ShowVideo(this, &MyShop::GetVideoReward);
    } else if (charge({ItemPriceType::Diamond, std::to_string(list_buyGoldCost[nIndex])})) {
        give(AwardType::gold, list_buyGoldGet[nIndex]);
    }
}

void MyShop::GetVideoReward() {
    // Tested again, because the allowance may have changed since the video was asked for. With 1
    // left, two callbacks pay once.
    if (daily_.free_gold_left <= 0)
        return;
    daily_.free_gold_left -= 1;
    show_video_gold();
    give(AwardType::gold, list_buyGoldGet[video_pack]);
}

void MyShop::RefreshFreeDiamondState() {
    // Runs on each frame while the diamond panel is on show, so the gift opens again there as soon
    // as its day is due.
    if (free_diamonds_claimed() == 1 && free_diamonds_day().due())
        free_diamonds_claimed() = 0;
    const bool available = free_diamonds_claimed() != 1;
    const SceneObject& card = btn_freeDiamond.object();
    set_available(*btn_freeDiamond, available);
    card.at("spr_buyIt/Imagevideo").set_active(available);
    card.at<ui::Text>("spr_buyIt/text_cost").set_text_id(available ? "100141" : "shop.after_midnight");
}

void MyShop::FreeDiamondClick() {
    if (free_diamonds_claimed() != 1)
        ADSDK::ShowVideo(this, &MyShop::GetVideoDiamond);
}

void MyShop::GetVideoDiamond() {
    if (free_diamonds_claimed() == 1)
        return;
    free_diamonds_claimed() = 1;
    // The stamp must come before the refresh. With the claim set and an old stamp still due,
    // RefreshFreeDiamondState() would clear the claim at once and offer the gift again.
    free_diamonds_day().stamp();
    RefreshFreeDiamondState();
    give(AwardType::diamond, free_diamonds);
}

} // namespace game
