/*
 * Lends the player a cue for half an hour, in return for a video or one of a few free turns.
 * Creating the panel fills a list of up to three offers, from the stored ones on the same day or
 * else from a new draw, and lays them out on the cards. A press finds its offer through the same
 * layout and notes the cue in a field; the free and the video path both end in
 * `GetVideoRewardCue`, which reads that field and closes the panel. Offers, rotation and free
 * count are stored values that outlast the panel.
 */
#include "game/shop/video_free_cue.hpp"

#include "game/shop/item_art.hpp"
#include "game/shop/lobby_link.hpp"
#include "game/shop/tabs.hpp"
#include "game/state/clocks.hpp"
#include "game/state/game_manager.hpp"
#include "platform/ad_sdk.hpp"

namespace game {

REGISTER_BEHAVIOUR(VideoFreeCue);

namespace {

constexpr int most_offers = 3;
constexpr int lend_minutes = 30;
constexpr double least_click_gap = 1; // seconds
constexpr std::string_view grades = "dcbas";
constexpr Vec3 badge_of_grade_b{55, 182, 0}, badge_of_grade_a{30, 182, 0};

DayStamp draw_day() {
    return DayStamp("qv_dorvu_refresh_video_cue");
}

bool is_cue(int row) {
    return row >= 0 && row < Tuning::cue_count;
}

// -1, the mark of an empty position, fails the range test before `owned` is asked. A cue that is
// held on loan can be lent again.
bool can_be_lent(int row) {
    const Item cue{AwardType::cue, row};
    return is_cue(row) && (!cue.owned() || cue.lent());
}

std::vector<int> cues_above(const std::string& best_grade) {
    // A best grade of "d" or "c" leads to "b", "b" leads to "a", and both "a" and "s" lead to "s",
    // which has nothing above it.
    const char* grade = best_grade == "b" ? "a" : best_grade == "a" || best_grade == "s" ? "s" : "b";
    std::vector<int> rows;
    for (int row = 0; row < Tuning::cue_count; ++row)
        if (cue_row(row).strRank == grade) {
            log::info("can show cue index is {}", row);
            rows.push_back(row);
        }
    return rows;
}

} // namespace

void VideoFreeCue::OnPanelCreated() {
    PanelBase::OnPanelCreated();
    btn_close->on_click(this, &VideoFreeCue::CloseCallBack);
    bind_all(this, btn_videoForCue, &VideoFreeCue::OnCueVideoCallBack);
    btn_nolongerShow->on_click(this, &VideoFreeCue::NolongerShowCallBack);
    GetNowCanShowCue();
    spr_select.set_active(state().g_bNolongShowTimeCue);
    show_free_lends();
}

void VideoFreeCue::GetNowCanShowCue() {
    state().CheckTimeCueOver(-1);
    // When the day's stamp is renewed, the stored offers are passed over. Within the day they are
    // used again, without those the player has come to own; if none is left, a new draw follows.
    if (!draw_day().renew()) {
        if (stored_offers_hold()) {
            for (int position = 0; position < most_offers; ++position)
                if (can_be_lent(ShowCueState(position)))
                    list_showCueIndex.push_back(ShowCueState(position));
        } else {
            GetEndCueIndex = -1;
        }
    }
    if (list_showCueIndex.empty())
        draw_offers();

    no_offer.set_active(list_showCueIndex.empty());
    for (int card = 0; card < most_offers; ++card) {
        const auto offer = offer_on(card);
        obj_showCue[card]->set_active(offer.has_value());
        if (offer)
            ChangeShowCueInfo(*obj_showCue[card], *offer);
    }
}

bool VideoFreeCue::stored_offers_hold() const {
    const int first = ShowCueState(0);
    if (!is_cue(first))
        return false;
    const std::string& offered = cue_row(first).strRank;
    return offered == "s" || grades.find(state().g_strHighestNoTimeLimitCueRank) < grades.find(offered);
}

void VideoFreeCue::draw_offers() {
    std::vector<int> candidates = cues_above(state().g_strHighestNoTimeLimitCueRank);
    const int last_rotation = GetEndCueIndex;
    // Successive draws start one cue later and wrap: with the five "b" rows, 11 to 15, rotation 1
    // gives 12, 13, 14, 15, 11, and after rotation 4 comes 0. The count is the divisor, so there
    // must be a candidate. `1LL` keeps the sum from overflowing an `int`.
    GetEndCueIndex = last_rotation < 0 ? 0 : (last_rotation + 1LL) % std::ssize(candidates);
    std::rotate(candidates.begin(), candidates.begin() + GetEndCueIndex.get(), candidates.end());
    for (const int row : candidates) {
        log::info("show squenceindex is {}", row);
        if (can_be_lent(row) && list_showCueIndex.size() < most_offers)
            list_showCueIndex.push_back(row);
    }
    std::vector<int> positions = list_showCueIndex;
    // All three positions are rewritten, with -1 for the missing ones, so that no offer of an
    // earlier draw is left behind.
    positions.resize(most_offers, -1);
    for (int position = 0; const int row : positions)
        ShowCueState(position++, row, true);
}

int VideoFreeCue::ShowCueState(int nPosition, int nCueIndex, bool bChangeSave) {
    const StoredInt stored(fmt::format("qv_dorvu_video_cue_index_{}", nPosition), -1);
    if (!bChangeSave)
        return stored;
    stored = nCueIndex;
    return -1;
}

std::optional<int> VideoFreeCue::offer_on(int card) const {
    // One offer takes the middle card, two take the outer ones. The list is filled to three at
    // most, so four rows are enough.
    constexpr int offer_by_count_and_card[][most_offers] = {{-1, -1, -1}, {-1, 0, -1}, {0, -1, 1}, {0, 1, 2}};
    const int offer = offer_by_count_and_card[list_showCueIndex.size()][card];
    return offer < 0 ? std::nullopt : std::optional(list_showCueIndex[static_cast<std::size_t>(offer)]);
}

void VideoFreeCue::ChangeShowCueInfo(SceneObject& objBase, int row) {
    const Item cue{AwardType::cue, row};
    objBase.get_below<ItemStage>()->SetParticleColor(cue.grade());
    show_cue(objBase.at<ui::Image>("spr_cue"), row);
    objBase.at<ui::Text>("text_cueName").set_text(cue.name());
    objBase.at<spr_cueInfoBg>("spr_propertyBg").show(row);
    SceneObject& badge = objBase.at("spr_rank");
    badge.need<ui::Image>().set_sprite(grade_badge(cue));
    if (cue.grade() != "s")
        badge.set_local_position(cue.grade() == "b" ? badge_of_grade_b : badge_of_grade_a);
}

void VideoFreeCue::show_free_lends() {
    const int left = NoVideoCanUseCount;
    for (int card = 0; card < most_offers; ++card) {
        spr_video[card]->set_active(left <= 0);
        text_passCount[card]->object().set_active(left > 0);
        text_passCount[card]->set_text(fmt::format("({}/{})", left, free_lends));
    }
}

void VideoFreeCue::OnCueVideoCallBack(int nIndex) {
    const auto offer = offer_on(nIndex);
    if (!offer || (lastClickTime && world().time() - *lastClickTime < least_click_gap))
        return;
    lastClickTime = world().time();
    // Set before the paths part, because the reward takes no argument and may come only after the
    // video.
    nPlusCueIndex = *offer;
    if (NoVideoCanUseCount <= 0)
        return ADSDK::ShowVideo(this, &VideoFreeCue::GetVideoRewardCue);
    NoVideoCanUseCount -= 1;
    show_free_lends();
    GetVideoRewardCue();
}

void VideoFreeCue::GetVideoRewardCue() {
    const Item cue{AwardType::cue, nPlusCueIndex};
    cue.lend(0, lend_minutes);
    lobby_link::show_reward(cue.code(), 1, {}, lend_minutes);
    object().destroy();
}

void VideoFreeCue::CloseCallBack() {
    object().destroy();
    lobby_link::continue_waiting_game();
}

void VideoFreeCue::NolongerShowCallBack() {
    state().g_bNolongShowTimeCue = !state().g_bNolongShowTimeCue;
    spr_select.set_active(state().g_bNolongShowTimeCue);
}

} // namespace game
