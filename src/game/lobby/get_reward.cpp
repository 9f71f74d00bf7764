/*
 * Fills reward slots with icons and amounts, and controls how the pop-up may be closed. An opener
 * picks the plain or video template and calls one fill operation, which also records what the
 * buttons need later. Plain pop-ups close through `ClickForClose`, and those with a video button
 * through `close`; both run the stored follow-up action. The video path instead grants the reward
 * again and replaces this pop-up with a plain one.
 */
#include "game/lobby/get_reward.hpp"

#include "game/lobby/hall_ui_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

REGISTER_BEHAVIOUR(GetReward);

namespace {

// Slots 0 to 2 hold gold, the second currency and tickets.
constexpr int extra_slot = 3;
constexpr float slot_step = 200; // canvas units
constexpr int hours_per_day = 24;

// Gives the largest unit alone and drops the rest: 49 hours reads as 2 days, and 3 hours 20
// minutes as 3 hours. No time at all gives an empty text.
std::string duration_text(int hours, int minutes) {
    if (hours >= hours_per_day)
        return fmt::format("({}{})", hours / hours_per_day, text_of("100527"));
    if (hours > 0)
        return fmt::format("({}{})", hours, text_of("100528"));
    return minutes > 0 ? fmt::format("({}{})", minutes, text_of("100529")) : "";
}

// The two templates differ in their buttons, so an absent one is skipped.
void caption(const Field<ui::Button>& button, const char* id) {
    if (button)
        button.object().at<ui::Text>("text_mode").set_text_id(id);
}

} // namespace

GetReward& GetReward::open(SceneObject& parent, bool video) {
    return HallUIManager::LoadPrefebs(video ? video_template : plain_template, parent)->need<GetReward>();
}

GetReward& GetReward::show(SceneObject& parent, int code, int count) {
    GetReward& pop_up = open(parent);
    pop_up.setRewardInfo(true, code, count, 0, 0);
    return pop_up;
}

void GetReward::on_create() {
    fit_to_long_screen(object());
    play_sound(Sound::AudioGetReward);
    btn_normalReward->on_click(this, &GetReward::GetRewardNormal);
    if (btn_videoReward)
        btn_videoReward->on_click(this, [this] { ADSDK::ShowVideo(this, &GetReward::GetVideoReward); });
    if (btn_equipNow)
        btn_equipNow->on_click(this, &GetReward::EquipProp);
    // An item waits for one of its two buttons.
    if (btn_anywhere)
        btn_anywhere->on_click(this, [this] { item_ ? void() : ClickForClose(); });
    set_letterings(ImageAry, {"biaoti", "", "", "onclickgoon"});
    caption(btn_normalReward, "100438");
    caption(btn_videoReward, "100439");
    caption(btn_equipNow, "100531");
}

// Latches once the hint has fully faded in; a later fade does not lock the pop-up again. Without a
// hint it stays false until a button sets it.
void GetReward::on_frame() {
    bCanClose = bCanClose || (spr_showClickClose && spr_showClickClose->colour.a >= 1);
}

void GetReward::fill_slot(int slot, const std::string& icon, const std::string& count) const {
    obj_reward[slot]->set_active(true);
    spr_reward[slot]->set_sprite(icon);
    txt_reward[slot]->set_text(count);
}

// Remembering the item also turns off closing by a tap anywhere, so the hint that invites one is
// hidden.
void GetReward::offer_to_equip(const Item& item) {
    item_ = item;
    btn_normalReward.set_active(true);
    if (btn_equipNow)
        btn_equipNow.set_active(true);
    if (spr_showClickClose)
        spr_showClickClose.set_active(false);
}

void GetReward::setRewardInfo(bool, int nRewardType, int nRewardCount, int nTimeHour, int nTimeMinute) {
    m_nRewardType = nRewardType;
    m_nRewardCount = nRewardCount;
    // A code that names no item is read as a currency.
    const auto item = Item::by_code(nRewardType);
    fill_slot(0, item ? item->icon() : currency_icon(static_cast<AwardType>(nRewardType)),
              std::to_string(nRewardCount));
    obj_reward[0]->set_local_x(0);
    bIsPlusGold = nRewardType == static_cast<int>(AwardType::gold);
    if (!item)
        return;
    offer_to_equip(*item);
    // A cue with no duration is shown without this line.
    if (item->kind == AwardType::cue && (nTimeHour != 0 || nTimeMinute != 0)) {
        text_cueNameAndTime.set_active(true);
        text_cueNameAndTime->set_text(item->name() + duration_text(nTimeHour, nTimeMinute));
    }
}

void GetReward::setRewardInfo(int nRewardGold, int nRewardType, int nRewardCount, int nRewardTicket,
                              const std::string& nRewardProp, int nPropType) {
    m_nRewardType = nRewardType;
    m_nRewardCount = nRewardCount;
    bIsPlusGold = nRewardGold != 0;
    const std::pair<AwardType, int> amounts[] = {{AwardType::gold, nRewardGold},
                                                 {static_cast<AwardType>(nRewardType), nRewardCount},
                                                 {AwardType::ticket, nRewardTicket}};
    // A zero amount leaves its slot untouched, so the slots in use need not be adjacent.
    for (int slot = 0; slot < extra_slot; ++slot)
        if (const auto [currency, amount] = amounts[slot]; amount != 0)
            fill_slot(slot, currency_icon(currency), std::to_string(amount));

    const auto extra = static_cast<AwardType>(nPropType);
    if (const auto item = is_item(extra) ? Item::by_id(extra, nRewardProp) : std::nullopt) {
        fill_slot(extra_slot, item->icon(), "1");
        offer_to_equip(*item);
    } else if (!nRewardProp.empty() && !is_item(extra)) {
        // For a currency `nRewardProp` is the amount itself, already as text.
        fill_slot(extra_slot, currency_icon(extra), nRewardProp);
    }

    // Those that are shown stand side by side, with the gold in the middle of three.
    std::vector<SceneObject*> shown = obj_reward.all();
    std::erase_if(shown, [](const SceneObject* slot) { return !slot->active(); });
    // Gold, diamonds and tickets become diamonds, gold, tickets. With the extra slot among the
    // three the order stays.
    if (shown.size() == 3 && !obj_reward[extra_slot]->active())
        std::swap(shown[0], shown[1]);
    line_up(shown);
}

void GetReward::line_up(const std::vector<SceneObject*>& shown) {
    // Centres the row on 0: two slots go to -100 and 100, three to -200, 0 and 200. An empty list
    // does nothing.
    for (float x = -slot_step * static_cast<float>(std::ssize(shown) - 1) / 2; SceneObject * slot : shown)
        slot->set_local_x(std::exchange(x, x + slot_step));
}

// Slots fill in the map's key order. Each item kind in `rewards` needs an id in `rewardItemIndex`,
// or `at` throws, and the map must not outnumber the slots.
void GetReward::StartSetRewardInfoDic(const std::map<AwardType, int>& rewards,
                                      const std::map<AwardType, std::string>& rewardItemIndex) {
    for (int slot = 0; const auto& [kind, amount] : rewards) {
        if (is_item(kind))
            fill_slot(slot++, Item::by_id(kind, rewardItemIndex.at(kind)).value().icon(), "1");
        else
            fill_slot(slot++, currency_icon(kind), std::to_string(amount));
    }
}

void GetReward::ClickForClose() {
    // With a video on offer the player has to choose a button, so a tap elsewhere is ignored.
    if (btn_videoReward || !bCanClose)
        return;
    if (bIsPlusGold)
        play_sound(Sound::AudioGetGold);
    close();
    // The lucky target mode begins its next round when its reward is dismissed.
    if (UIManager* table = UIManager::Instance(); table && state().nGameMode == GameModeLuckyTarget)
        table->restartGame();
}

void GetReward::close() {
    object().destroy();
    // Taken out before it is called, so a second closing cannot run it again.
    if (const Action after = std::exchange(act_afterClose, nullptr))
        after();
}

void GetReward::GetRewardNormal() {
    bCanClose = true; // the wait is only against a stray tap
    if (btn_videoReward)
        close();
    else
        ClickForClose();
    // A game may have been held back for this pop-up; the call does nothing if none was.
    if (HallUIManager* lobby = HallUIManager::Instance())
        lobby->continue_waiting_game();
}

void GetReward::EquipProp() {
    // An item that is not owned is left unequipped, but the pop-up closes all the same.
    if (item_ && item_->owned())
        item_->equip();
    GetRewardNormal();
}

void GetReward::GetVideoReward() {
    const auto currency = static_cast<AwardType>(m_nRewardType);
    // Other kinds are shown again without a second grant.
    if (currency == AwardType::gold || currency == AwardType::diamond || currency == AwardType::ticket)
        grant(currency, m_nRewardCount);
    object().destroy();
    // Uses the parent after `destroy`, so the object has to stay readable until this returns.
    show(*object().parent(), m_nRewardType, m_nRewardCount);
}

} // namespace game
