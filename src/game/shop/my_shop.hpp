#pragma once

#include "engine/core/json.hpp"
#include "engine/net/web_reply.hpp"
#include "game/lobby/daily_allowances.hpp"
#include "game/shop/item_screen.hpp"

namespace game {

/// The shop, "UI/panel_shop". Its lists hold what the player lacks, so it opens anew after each purchase of an item.
class MyShop : public ItemScreen {
public:
    enum ShopMode { Cues, Decor, GoldPacks, DiamondPacks, Exchange };

    MyShop() : ItemScreen(shop_page_colours) {}
    static Ref<MyShop> Instance() { return instance; }

    void SetShopNowShowMode(int nIndex) { OnShopModeClick(nIndex); }
    /// Shows the pictures that a purchase has hidden.
    void ShowSpriteCue();
    void OnGoHomeClick();
    void UseCueIndex(int nIndex) { use({AwardType::cue, nIndex}); }

    // Diamond packs (shop_payment.cpp). The bridge grants a pack that the host reports as paid.
    void BuyDiamondForGoogle(int nIndex);
    /// Grants the pack of the last host payment.
    void DistributeGold();
    static void GetRecharge(int nIndex);
    /// The other way to pay: by an order at the payment service, when the host has asked for that.
    void BuyDiamond(int nIndex);
    void PaySuccess();
    void PayFail();
    static void ApplePay(std::string_view /*goodsName*/, std::string_view /*goodsTag*/, std::string_view /*tradeNo*/,
                         std::string_view /*transmitArgs*/) {}
    /// True, and the time is noted, unless the last top-up that was noted is within 30 days.
    static bool TopUpLimits();

private:
    enum ExchangePage { Supplies, BillCues, BillEffects, BillTables };

    void on_create() override;
    void on_frame() override;
    bool lists(const Item& item) const override;
    void on_page_chosen(int page) override { nNowPage = page; }
    void on_bought() override { remember_place(nNowPage); }
    void on_reward_closed() override;

    void OnShopModeClick(int nIndex);
    void InitCueLayer();
    void show_cue_page(int page);
    void OnNormalCueClick() { show_cue_page(0); }
    void OnDiamondCueClick() { show_cue_page(1); }
    void OnBillCueClick() { show_cue_page(2); }
    void OnExchangeCueClick() { show_cue_page(3); }
    void OnMissionCueClick() { show_cue_page(4); }
    void remember_place(int page) const;
    void restore_place();

    // shop_exchange.cpp
    void InitExchange();
    void InitDecotoryExchange();
    void show_exchange_page(int page);
    void OnNormalExchangeClick() { show_exchange_page(Supplies); }
    void OnCueExchangeClick() { show_exchange_page(BillCues); }
    void OnDecorateExchangeClick() { show_exchange_page(BillEffects); }
    void OnTableExchangeClick() { show_exchange_page(BillTables); }
    /// A cue, a shot effect or a pocket effect.
    void show_exchange_item(const Item& item);
    void ShowNoExchangeCueInfo() { bill_items->choose_nothing(); }
    void show_exchanges_left();
    void renew_exchanges();
    void ExchangeProp(int nIndex);
    void OnExchangeSpecialBuyClick();
    void OnExchangeSpecialUseClick() { use_chosen(*bill_items); }

    // shop_packs.cpp
    void init_gold_packs();
    void show_video_gold();
    void BuyGold(int nIndex);
    void GetVideoReward();
    void RefreshFreeDiamondState();
    void FreeDiamondClick();
    void GetVideoDiamond();

    // shop_payment.cpp
    void init_diamond_packs();
    void uploadPayInfo(int nIndex);
    Routine SendPaySuccessMsg(std::string url, std::string jsonStr, int sendMsgIndex);
    static std::string ChangedInfo(const engine::Json& d) { return engine::json_text(d); }

    static inline Ref<MyShop> instance;
    FieldList<ui::Button> list_btnShopMode{this, "list_btnShopMode"};
    Field<SceneObject> panel_gold{this, "panel_gold"}, panel_diamond{this, "panel_diamond"};
    Field<SceneObject> panel_exchange{this, "panel_exchange"};
    int nNowIndex = Cues;
    int nNowPage = 0; ///< of the tab on show
    int cue_page_ = 0;
    DailyAllowances daily_;

    FieldList<ui::Button> exchange_tabs{this, "exchange_tabs"};
    Field<SceneObject> panel_exchange_normal{this, "panel_exchange_normal"};
    FieldList<ui::Button> list_btnExchange{this, "list_btnExchange"};
    Field<ui::Text> text_exchangeRefreshInfo{this, "text_exchangeRefreshInfo"};
    Field<ItemShelf> bill_items{this, "bill_items"};
    Field<ItemList> bill_tables{this, "bill_tables"};
    int m_nNowShowExchangeType = Supplies;
    std::optional<Item> exchange_cue_, exchange_effect_; ///< chosen last

    FieldList<ui::Button> list_btnBuyGold{this, "list_btnBuyGold"};
    Field<ui::Button> btn_freeDiamond{this, "btn_freeDiamond"};
    FieldList<ui::Button> list_btnBuyDiamond{this, "list_btnBuyDiamond"};
    FieldList<SceneObject> spr_priceOffBg{this, "spr_priceOffBg"};
    Field<SceneObject> panel_watingPay{this, "panel_watingPay"};
    int GoldnIndex = 0;  ///< the pack of the last host payment
    int m_nPayIndex = 0; ///< and of the last order
};

/// A real reply gives a code and an order id in some dozen bytes.
inline constexpr engine::WebService payment_service{"the payment service", 16 << 10};

/// The order id in the payment service's reply. None for a refusal, and for anything that is not the service's reply.
std::optional<std::string> order_id_in(const std::string& body);

} // namespace game
