#pragma once

#include "game/shop/item_screen.hpp"

namespace game {

/// The bag, "UI/panel_bag": every item or only those owned, to equip or to buy, and the time left of a lent cue.
class MyBag : public ItemScreen {
public:
    MyBag() : ItemScreen(bag_page_colours) {}
    static Ref<MyBag> Instance() { return instance; }

    /// 1 turns to the decor half.
    void showSelectInfo(int nShowIndex);
    /// When what lay over the bag has closed: shows the pictures again, and what has been bought or equipped there.
    void ShowSpriteCue();
    void OnGoHomeClick();

    void ShowSelectCue(int nIndex) override;
    // For a use button of the caller's own, with a caption "text_mode".
    void UseCueIndex(int nIndex, ui::Button& btn_myself);
    void UseShootSpecial(int nIndex, ui::Button& btn_myself) { use_with({AwardType::shoot, nIndex}, btn_myself); }
    void UseInHoleSpecial(int nIndex, ui::Button& btn_myself) { use_with({AwardType::inHole, nIndex}, btn_myself); }
    void UseTable(int nIndex, ui::Button& btn_myself) { use_with({AwardType::Table, nIndex}, btn_myself); }

private:
    /// The other pages have the number of their series.
    static constexpr int all_cues_page = 0;

    void on_create() override;
    bool lists(const Item& item) const override;
    void on_bought() override { refresh(); }
    void on_reward_closed() override { ShowSpriteCue(); }
    void use_with(const Item& item, ui::Button& button);

    void InitCueLayer();
    void OnTotalCueClick();
    void OnNormalCueClick() { show_first_cue(1); }
    void OnDiamondCueClick() { show_first_cue(2); }
    void OnBillCueClick() { show_first_cue(3); }
    void OnExchangeCueClick() { show_first_cue(4); }
    void OnMissionCueClick() { show_first_cue(5); }
    void show_half(bool decor);
    void OnCueClick();
    void OnDecotoryClick();
    void OnGoldClick();
    void OnDiamondClick();
    void open_shop(int tab);
    void OnShowAllClick() { reopen(true); }
    void OnOnlyShowIHaveClick() { reopen(false); }
    void reopen(bool show_all);

    void count_down(int row);
    Routine CueTimeCount();
    void show_time_left();

    static inline Ref<MyBag> instance;
    Field<ui::Button> btn_cue{this, "btn_cue"}, btn_decotory{this, "btn_decotory"};
    Field<ui::Button> btn_showAll{this, "btn_showAll"}, btn_onlyShowIHave{this, "btn_onlyShowIHave"};
    int m_nNowTimeCountCueIndex = 0;
    int m_nTimeCountTotal = 0; ///< seconds
    RoutineHandle CoCueTimeCount;
};

} // namespace game
