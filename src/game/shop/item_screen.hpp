#pragma once

#include "game/shop/item_shelf.hpp"
#include "game/shop/tabs.hpp"

namespace game {

/// What the shop and the bag have in common: the currency bar, a cue tab, a decor tab, and buying and equipping.
class ItemScreen : public Behaviour {
public:
    /// Writes the currency bar, which also follows every change by itself.
    void updateProperty();

    virtual void ShowSelectCue(int nIndex) { cues->choose({AwardType::cue, nIndex}); }
    void ShowNoCueInfo() { cues->choose_nothing(); }
    void OnBuyShowCueClick();
    void OnUseShowCueClick();
    void BuyCueIndex(int nIndex, ui::Button& btn_myself);

    void OnGoldDecotoryClick() { show_decor_page(ShotEffects); }
    void OnDiamondDecotoryClick() { show_decor_page(PocketEffects); }
    void OnTableClick() { show_decor_page(Tables); }
    /// Of the effects on show.
    void ShowSelectSpecial(int nIndex);
    void ShowNoSpecialInfo() { effects->choose_nothing(); }
    void ShowSpecialBig() { effects->show_picture(true); }
    void OnBuyShowDecorateClick();
    void OnUseShowDecorateClick();
    void BuyShootSpecial(int nIndex, ui::Button& btn_myself) { buy({AwardType::shoot, nIndex}, btn_myself); }
    void BuyInHoleSpecial(int nIndex, ui::Button& btn_myself) { buy({AwardType::inHole, nIndex}, btn_myself); }
    void BuyTable(int nIndex, ui::Button& btn_myself) { buy({AwardType::Table, nIndex}, btn_myself, "BuyTable"); }

    /// The big picture of a table.
    void ShowSample(int nIndex);
    void OnTableSampleReturnClick() { panel_tableSample.set_active(false); }
    void ShowSpecialSample(int nType, int nIndex);

protected:
    enum DecorPage { ShotEffects, PocketEffects, Tables };

    explicit ItemScreen(TabColours page_colours) : page_colours_(page_colours) {}

    /// Connects what is common, and fills the decor lists.
    void on_create() override;
    /// Whether the cue and decor tabs hold an item.
    virtual bool lists(const Item& item) const = 0;
    virtual void on_page_chosen(int /*page*/) {}
    virtual void on_bought() = 0;
    virtual void on_reward_closed() = 0;

    static std::vector<Item> catalog(AwardType kind, const std::function<bool(const Item&)>& wanted);
    std::vector<Item> listed(AwardType kind) const;
    void AddCueInPanel(int nPageIndex, int i) { cues->list->add(nPageIndex, {AwardType::cue, i}); }
    void AddTableInPanel(ItemList& list, const Item& table);
    /// Shows a page of cues and marks its tab; the pane keeps its cue.
    void turn_cue_page(int page);
    void show_first_cue(int page);
    void show_decor_page(int page);

    /// Charges a price, or says what is short.
    [[nodiscard]] bool charge(const Price& price);
    void show_tip(const char* text_id);
    /// Buys an item that the player lacks and shows it in the reward pop-up. With a `log_head` that is logged.
    bool buy(const Item& item, ui::Button& button, std::string_view log_head = {});
    void buy_chosen(ItemShelf& shelf, std::string_view log_head);
    void use(const Item& item);
    void use_chosen(const ItemShelf& shelf);
    /// After a change in what is owned or in use.
    void refresh();

    Field<ui::Button> btnGoHome{this, "btnGoHome"};
    Field<ui::Button> btn_gold{this, "btn_gold"}, btn_energy{this, "btn_energy"};
    Field<ui::Button> btn_diamond{this, "btn_diamond"}, btn_bill{this, "btn_bill"};
    Field<SceneObject> panel_cue{this, "panel_cue"}, panel_decotory{this, "panel_decotory"};
    FieldList<ui::Button> cue_tabs{this, "cue_tabs"};
    Field<ItemShelf> cues{this, "cues"}, effects{this, "effects"};
    const TabColours page_colours_;
    int m_nNowShowDecorateType = ShotEffects;

private:
    void InitDecotoryLayer();
    int& selected_effect();

    Field<ui::Text> txt_gold{this, "txt_gold"}, txt_energy{this, "txt_energy"};
    Field<ui::Text> txt_diamond{this, "txt_diamond"}, txt_bill{this, "txt_bill"};
    FieldList<ui::Button> decor_tabs{this, "decor_tabs"};
    Field<ItemList> tables{this, "tables"};
    Field<SceneObject> panel_tableSample{this, "panel_tableSample"};
    Field<ui::Image> spr_tableSample{this, "spr_tableSample"};
    Field<ui::Text> text_tableSample{this, "text_tableSample"};
    Field<ui::Button> btn_tableSampleReturn{this, "btn_tableSampleReturn"};
    Field<ShopSpecialSample> panel_specialSample{this, "panel_specialSample"};
    int m_nSelectShootSpecialIndex = -1;
    int m_nSelectInHoleSpecialIndex = -1;
};

} // namespace game
