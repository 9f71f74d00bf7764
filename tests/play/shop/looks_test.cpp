// Every tab and page, and every item on it, in each language and shape.
#include "driver/targets.hpp"
#include "game/shop/my_shop.hpp"
#include "play/shop/shopper.hpp"

namespace {

using namespace game;

// The test parameter goes straight into the Shopper's constructor, so each look starts a game of
// its own and is already in the lobby when the test body begins.
class ShopLooks : public testing::TestWithParam<app::Options> {
protected:
    // Visits row[0] to row[pages - 1] in order. With "MyShop.cue_tabs" and 5 pages, the tabs
    // "MyShop.cue_tabs[0]" to "[4]" are audited under the name with _0 to _4 added.
    void audit_pages(const std::string& name, std::string_view row, int pages) {
        for (int page = 0; page < pages; ++page) {
            play.choose(fmt::format("{}[{}]", row, page));
            play.audit(fmt::format("{}_{}", name, page));
        }
    }
    // Must be called from the lobby, and has to go home from the shop before it opens the bag,
    // because both are entered by lobby buttons. The player's name leads every audit name, which
    // keeps "poor_shop_cues_0" apart from "rich_shop_cues_0".
    void audit_all(const std::string& player) {
        play.open_shop();
        audit_pages(player + "_shop_cues", "MyShop.cue_tabs", 5);
        play.press("btn_decotory");
        audit_pages(player + "_shop_decor", "MyShop.decor_tabs", 3);
        for (const char* tab : {"btn_useGold", "btn_useDiamond"}) {
            play.press(tab);
            play.audit(player + "_shop_" + tab);
        }
        play.press("btn_exchange");
        audit_pages(player + "_shop_exchange", "MyShop.exchange_tabs", 4);
        play.press("MyShop.btnGoHome");

        play.open_bag();
        for (const char* mode : {"btn_onlyShowIHave", "btn_showAll"}) {
            play.press(mode);
            // The second mode starts where the first left off, on the decorations, so the cues
            // have to be chosen again.
            play.choose("MyBag.btn_cue");
            audit_pages(player + "_bag_cues_" + mode, "MyBag.cue_tabs", 6);
            play.press("MyBag.btn_decotory");
            audit_pages(player + "_bag_decor_" + mode, "MyBag.decor_tabs", 3);
        }
        play.press("item_3001/btn_showSample");
        play.audit(player + "_table");
        play.press("btn_tableSampleReturn");
        play.press("MyBag.btnGoHome");

        play.press("HallUIManager.btn_videoCue");
        play.audit(player + "_lent");
    }

    test::Shopper play{GetParam()};
};

TEST_P(ShopLooks, OwningNothing) {
    // The Shopper's constructor has equipped item 0 of each of the four kinds, so exactly these
    // are taken away again.
    Profile::m_bGetCueIndexHas(0, ItemHaveState::NotOwned);
    for (const auto owned :
         {Profile::m_bGetTableIndexHas, Profile::m_bGetShootSpecialIndexHas, Profile::m_bGetInHoleSpecialIndexHas})
        owned(0, ItemHaveState::NotOwned);
    audit_all("poor");
}

TEST_P(ShopLooks, OwningEverything) {
    for (const Item& item : play.all_items())
        item.grant();
    for (const auto currency : {ItemPriceType::Gold, ItemPriceType::Diamond, ItemPriceType::Bill})
        play.set_balance(currency, 99'999'999);
    play("set qv_dorvu_get_free_gold_count 0");
    audit_all("rich");
}

TEST_P(ShopLooks, EveryCueAndEffectInThePane) {
    play.open_bag();
    for (const Item& item : play.all_items()) {
        // all_items() lists the tables last, so the first table ends the walk with no cue or
        // effect left out.
        if (item.kind == AwardType::Table)
            break;
        // The page changes only at row 0 of each effect kind; later rows stay on it. Cues choose
        // no tab, so the bag has to open on them.
        if (item.kind != AwardType::cue && item.row == 0) {
            play.choose("MyBag.btn_decotory");
            play.choose(item.kind == AwardType::shoot ? "MyBag.decor_tabs[0]" : "MyBag.decor_tabs[1]");
        }
        play("reveal {}", play.cell(item));
        play.press(play.cell(item));
        EXPECT_EQ(play.text("MyBag/text_cueName"), item.name());
        play.audit(play.cell(item));
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ShopLooks, testing::ValuesIn(test::every_look()), test::look_name);

TEST(EffectSample, PlaysOnlyThePreviewAskedForLast) {
    test::Shopper play;
    play.open_shop();
    // No frame runs between the two calls, so the second request has to replace the first. The
    // first argument picks the kind: 0 leads to ShootSpecial3 and 1 to InHoleSpecial3.
    MyShop::Instance()->ShowSpecialSample(0, 3);
    MyShop::Instance()->ShowSpecialSample(1, 3);
    play("wait 1");
    play.audit("effect_sample");
    EXPECT_FALSE(play.shown("obj_special/ShootSpecial3"));
    EXPECT_TRUE(play.shown("obj_special/InHoleSpecial3"));
    play.press("ShopSpecialSample");
    EXPECT_FALSE(play.shown("ShopSpecialSample"));
}

} // namespace
