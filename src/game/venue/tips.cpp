/*
 * Fills one dialog for several occasions. SetWhere picks the content by a key, and the helpers set
 * the title, turn on the matching block and fill it. Some keys pay as they show: "Rewared" grants
 * gold and tickets and "NewBallRoom" grants the item, so opening the dialog twice with them would
 * pay twice. The hour's bills are paid later, from either the diamond button or the video, and
 * both end in GetVideoReward.
 */
#include "engine/core/strings.hpp"
#include "engine/core/text_format.hpp"
#include "framework/pool_manager.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/state/string_switch.hpp"
#include "game/venue/rewards.hpp"
#include "game/venue/widgets.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

namespace {

// The text ids follow the order of FacilityToggle: FacilityAim (2) gives 100237 and FacilityTime
// (5) gives 100240. Other numbers give an empty name.
std::string facility_name(int number) {
    constexpr int first_name = 100237;
    return is_facility(number) ? text_of(first_name + number - FacilityAim) : "";
}

/// The venue's tip dialog: an hour's bills on offer, the room's progress, or a reward.
class Tips : public Singleton_<Tips>, public TipDialog {
public:
    // The meaning of `num` depends on the key: a facility's number for "Progress", an amount ready
    // for display for "OfflineReward". An unknown key changes nothing in the dialog.
    void SetWhere(const std::string& where, SceneObject&, int stage, const std::string& num) override {
        if (where == "NotMoney") {
            offer_hour();
        } else if (where == "Progress") {
            // Text that is no number becomes 0, which is no facility, so the progress is shown
            // without a description.
            show_progress(engine::parse_number<int>(num).value_or(0));
        } else if (where == "UplevelRewared") {
            preview_level_reward(stage);
        } else if (where == "Rewared") {
            head("100242", "");
            // Uses the row the facility is in now, whereas the preview for "UplevelRewared" uses
            // the next one.
            if (is_facility(stage))
                ShowTwoReawrd(Venue().facility(stage).row(), true);
        } else if (where == "NewBallRoom") {
            head("100235", text_of("100236"));
            ShowFiveReawrd(stage);
        } else if (where == "UpLevelReward") {
            head("100228", "环境等级达到3级，可领取以下奖励");
        } else if (where == "OfflineReward") {
            head("100229", "");
            show_bills(num);
        }
    }
    void DelayedCallback() { CloseBtn.set_active(true); }

private:
    static constexpr int hour_price = 5; ///< diamonds
    static constexpr float beside_video_x = 250;

    void RegisterInstance() override {
        Singleton_::RegisterInstance();
        CloseBtn->on_click(this, &Tips::close);
        SureBtn->on_click(this, &Tips::close);
        NotMoney->on_click(this, &Tips::buy_hour);
        VideoBtn->on_click(this, &Tips::ShowVideo);
        fit_to_long_screen(*PanelObj);
    }

    void head(const char* title_id, std::string description) {
        Title->set_text_id(title_id);
        TipDescription->set_text(std::move(description));
    }
    SceneObject& show_block(const char* name) {
        SceneObject& block = PanelObj->at(name);
        block.set_active(true);
        return block;
    }
    void show_bills(const std::string& amount) {
        show_block("OfflineReward").at<ui::Text>("text").set_text("×" + amount);
    }

    void offer_hour() {
        head("100230", text_of("100231"));
        show_bills(DefineData::FormatNumber(Venue::hourly_output()));
        // The plain confirm button gives way to the ways of paying. When a video is on offer too,
        // the diamond button moves aside to make room for it.
        SureBtn.set_active(false);
        NotMoney.set_active(true);
        VideoBtn.set_active(state().g_bIsNeedVideoAd);
        if (state().g_bIsNeedVideoAd)
            NotMoney.object().set_local_x(beside_video_x);
    }

    void show_progress(int finished) {
        head("100233", is_facility(finished) ? engine::format_text(text_of("100234"), facility_name(finished)) : "");
        // Stays hidden until DelayedCallback turns it on, so whoever opens the progress must
        // arrange that call.
        CloseBtn.set_active(false);
        const SceneObject& block = show_block("AllProgressObj");
        Venue venue;
        for (const int number : all_facilities) {
            const Facility facility = venue.facility(number);
            // The labels count from 1 and end in 2: FacilityPower is number 4 with index 2, so its
            // label is "T32".
            auto& percent = block.at<ui::Text>(fmt::format("T{}2", facility.index() + 1));
            percent.set_text(percent_text(facility.progress()));
            if (facility.progress() >= 1)
                percent.colour = StringSwitch::HexToColor("00FF00");
        }
    }

    void preview_level_reward(int number) {
        head("100228", "");
        // At the top level, or for a number that is no facility, the dialog keeps its title and an
        // empty description, with no reward block.
        if (const auto* next = is_facility(number) ? Venue().facility(number).next_row() : nullptr) {
            TipDescription->set_text(facility_name(number) +
                                     engine::format_text(text_of("100241"), next->OverallFacilityLevel));
            ShowTwoReawrd(*next, false);
        }
    }

    // Previews and payments share the same slots; isRewared alone decides whether the amounts are
    // granted as well.
    void ShowTwoReawrd(const DefineData::Facility& facility, bool isRewared) {
        fill_reward_slots(show_block("UplevelRewared"), level_reward_slots(facility.gold, facility.Ticket));
        if (isRewared)
            AddUpLevelData(facility.gold, facility.Ticket);
    }
    static void AddUpLevelData(int gold, int ticket) {
        // A negative amount in the table is granted as 0, so a reward cannot take currency away.
        grant(AwardType::ticket, std::max(ticket, 0));
        grant(AwardType::gold, std::max(gold, 0));
    }

    /// Of the five, only the item is granted.
    void ShowFiveReawrd(int stage) {
        const GetDataByID::DataItem data = GetDataByID::GetData(stage);
        fill_reward_slots(show_block("NewBallRoom"), room_reward_slots(data));
        if (data.item)
            data.item->grant();
    }

    void buy_hour() {
        // The bills are added only after pay() succeeds. Otherwise the message goes on the parent,
        // because this dialog closes right after.
        if (Price{ItemPriceType::Diamond, std::to_string(hour_price)}.pay())
            return GetVideoReward();
        PoolManager::TipsLife(*object().parent(), text_of("100243"));
        close();
    }
    void ShowVideo() { ADSDK::ShowVideo(this, &Tips::GetVideoReward); }
    void GetVideoReward() {
        play_sound(Sound::AudioBuy);
        // The hour is worked out again here instead of being kept from the offer, so a change of
        // output in between would change the amount.
        DefineData::Ins()->GetSuperMoney += Venue::hourly_output();
        // Listeners such as the producer's red dot refresh on this signal, so it has to follow the
        // change of the balance.
        state().hooks.currencies_changed.emit();
        close();
    }
    void close() { PoolManager::DestroyGameObj(object()); }

    Field<SceneObject> PanelObj{this, "PanelObj"};
    Field<ui::Text> Title{this, "Title"}, TipDescription{this, "TipDescription"};
    Field<ui::Button> SureBtn{this, "SureBtn"}, NotMoney{this, "NotMoney"};
    Field<ui::Button> VideoBtn{this, "VideoBtn"}, CloseBtn{this, "CloseBtn"};
};
REGISTER_BEHAVIOUR(Tips);

} // namespace

} // namespace game
