/*
 * Turns items and catalogue rows into what the player sees: sprite paths, effect prefabs, number
 * bars and grade colours. The free functions draw into a picture or holder that the caller owns
 * and clear its old children first, so they can be called again for another item. The behaviours
 * at the end put these pieces on a panel, a stage and a pop-up.
 */
#include "game/shop/item_art.hpp"

#include "game/state/game_manager.hpp"
#include "game/state/language_manager.hpp"

namespace game {

REGISTER_BEHAVIOUR(spr_cueInfoBg);
REGISTER_BEHAVIOUR(ItemStage);
REGISTER_BEHAVIOUR(ShopSpecialSample);

namespace {

using Cue = Catalogs::CueAttribute;

constexpr float cue_effect_x = 5.55f;
constexpr float bar_seconds = 0.45f;
// Members to read, in the order of the panel's numbers and bars, so that one loop serves all four.
constexpr std::array cue_figures{&Cue::nLineLength, &Cue::nStrength, &Cue::nSide, &Cue::nTime};

struct GradeColours {
    std::string_view grade;
    const char* background;
    const char* light;
};
constexpr std::array<GradeColours, 5> grade_colours{{{"d", "#3A8C8A", "#00b6ff"},
                                                     {"c", "#1A5024", "#00FF66"},
                                                     {"b", "#353FEF", "#3444CA"},
                                                     {"a", "#81008E", "#A433D4"},
                                                     {"s", "#FF9238", "#FF9238"}}};

} // namespace

// The lookup is checked: a row outside the catalogue, such as -1, throws.
const Cue& cue_row(int row) {
    return state().listCueAttribute.at(static_cast<std::size_t>(row));
}

// Throws if the index text does not begin with a number.
int series_of(const Cue& cue) {
    return std::stoi(cue.strCueIndex);
}

std::string grade_badge(const Item& item) {
    return "Shop/Rank/spr_rank" + item.grade();
}

std::string price_icon(const Price& price) {
    return currency_icon(static_cast<AwardType>(price.type));
}

void show_cue(ui::Image& picture, int row) {
    const Cue& cue = cue_row(row);
    picture.set_sprite("animationCue/SameSizeCue/" + cue.strCueIndex);
    picture.object().destroy_children();
    // nHaveSpecial is a count of layers: 2 loads effect_0 and effect_1, and 0 loads none. A layer
    // that cannot be instantiated is skipped.
    for (int layer = 0; layer < cue.nHaveSpecial; ++layer) {
        const std::string path = fmt::format("animationCue/useForUI/{}/effect_{}", cue.strCueIndex, layer);
        if (SceneObject* effect = instantiate(path, &picture.object())) {
            effect->set_scale(1);
            effect->set_local_x(cue_effect_x);
        }
    }
}

void show_preview(SceneObject& holder, const Item& effect) {
    holder.destroy_children();
    // Every kind other than a shot effect takes the pocket path, so callers should pass only these
    // two kinds. The id completes the path.
    const char* path = effect.kind == AwardType::shoot ? "GameAnimations/UseForUI/ShootSpecial"
                                                       : "GameAnimations/UseForUI/InHoleSpecial";
    instantiate(path + effect.id(), &holder);
}

void spr_cueInfoBg::on_start() {
    set_text_ids(TextAry, {"100094", "100095", "100096", "100097"});
}

void spr_cueInfoBg::show(int row) {
    for (int line = 0; const auto figure : cue_figures) {
        const int value = cue_row(row).*figure;
        // Each bar is measured against the best cue for that figure: 60 where the best is 80 fills
        // 0.75. The row lookup above throws first on an empty catalogue, so there is a maximum to
        // read here.
        const int best = (*std::ranges::max_element(state().listCueAttribute, {}, figure)).*figure;
        figures[line]->set_number(value);
        // Of two tweens on one bar the later is the last to write, and the last to end.
        tween::fill(*bars[line], static_cast<float>(value) / static_cast<float>(best), bar_seconds)
            .ease(Ease::CubicOut);
        ++line;
    }
}

// An unknown grade makes both lights transparent, and leaves the ground with the sprite it had.
void ItemStage::SetParticleColor(const std::string& strRank) {
    const auto colours = std::ranges::find(grade_colours, strRank, &GradeColours::grade);
    const bool known = colours != grade_colours.end();
    particleBg->colour = known ? Colour::hex(colours->background) : engine::transparent;
    particleLight->colour = known ? Colour::hex(colours->light) : engine::transparent;
    if (known)
        ground->set_sprite("Shop/stage_" + strRank);
}

void ShopSpecialSample::ShowSpecial(int nType, int nIndex) {
    show_preview(*obj_special, {nType == 0 ? AwardType::shoot : AwardType::inHole, nIndex});
}

} // namespace game
