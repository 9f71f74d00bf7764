/*
 * Runs the screen of a ball room: it shows the room's name, pictures and progress, and opens the
 * shop and other panels. Setting up registers the singleton, slides the parts in, wires the
 * buttons and fills in the saved record. A press on a named button goes through BtnsFun to its
 * action in one table. Leaving slides the parts out, destroys the room and brings the lobby back,
 * and the destruction itself sets off the payment of the dues.
 */
#include "game/venue/ball_room.hpp"

#include "framework/pool_manager.hpp"
#include "game/lobby/hall_ui_manager.hpp"
#include "game/shop/my_shop.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/json_manager.hpp"
#include "game/state/language_manager.hpp"
#include "game/state/presentation.hpp"
#include "game/venue/bill_node.hpp"
#include "game/venue/dues.hpp"
#include "game/venue/widgets.hpp"

namespace game {

REGISTER_BEHAVIOUR(BallRoom);

namespace {

constexpr float slide_seconds = 0.6f, leave_delay_seconds = 0.1f, new_room_block_seconds = 0.4f;

void slide(SceneObject& part, Vec3 to) {
    tween::move_local(part, to, slide_seconds).ease(Ease::QuadInOut);
}

} // namespace

// The names have to be loaded before InitData looks one up by a checked index. The hook at the end
// keeps the red point in step with later changes of currency.
void BallRoom::RegisterInstance() {
    Singleton_::RegisterInstance();
    DefineData::Ins()->Init(); // the room names, in the language of the moment
    Venue venue;
    for (const int number : all_facilities)
        venue.facility(number).match_flags();
    slide_in();
    bind_buttons();
    InitData(false);
    SetShowAllValue();
    UpdateRedPoint();
    state().hooks.currencies_changed(this, &BallRoom::UpdateRedPoint);
}

void BallRoom::on_destroy() {
    // Posted to the world rather than run on the spot; the lambda captures nothing, so it does not
    // touch the room being destroyed.
    world().post([] { VenueDues().pay_all(); });
}

void BallRoom::bind_buttons() {
    // The index is captured by value, so each button keeps its own place in the list.
    for (int index = 0; index < list_btnLevelUp.size(); ++index)
        list_btnLevelUp[index]->on_click(this, [this, index] { OnLevelUpClick(index, false); });
    object().at<ui::Button>("OnClickBg").on_click(this, &BallRoom::RestUI);
    for (const auto& [name, action] : button_actions()) {
        SceneObject& button = object().at(name);
        // `button` is itself a reference, so capturing it by reference binds the scene object and
        // not a variable of the loop.
        button.need<ui::Button>().on_click(this, [this, &button] { BtnsFun(button); });
    }
}

std::span<const BallRoom::ButtonAction> BallRoom::button_actions() {
    static constexpr ButtonAction actions[] = {
        {"Back", [](BallRoom& room) { room.BackBtnUpdateData(); }},
        {"Exp", nullptr},
        {"btn_gold", [](BallRoom& room) { room.open_shop(MyShop::GoldPacks); }},
        {"btn_diamond", [](BallRoom& room) { room.open_shop(MyShop::DiamondPacks); }},
        {"btn_bill", [](BallRoom& room) { room.open_shop(std::nullopt); }},
        {"EyesBtn", [](BallRoom& room) { room.hide_controls(); }},
        {"InNowBallRoomBtn", [](BallRoom& room) { room.InNowBallRoom(); }},
        {"LevelBtn",
         [](BallRoom& room) { PoolManager::Ins()->LoadPrefab(room.object(), "Prefabs/BallRoom/UpLevelPrefab"); }},
        {"ExchangeBtn", [](BallRoom& room) { room.open_shop(MyShop::Exchange); }},
        {"HideBallRoomList", [](BallRoom& room) { room.HideRommList(); }},
        {"ShowBallRoomList", [](BallRoom& room) { room.ShowRoomList(); }},
        {"SetBallRoom", [](BallRoom& room) { room.SetBallRoomFun(); }},
        {"BackRoom", [](BallRoom& room) { room.BackRefreshData(); }},
    };
    return actions;
}

void BallRoom::BtnsFun(const SceneObject& go) {
    // Closing comes first, so that a panel opened by the action stays open. A name with a null
    // action, such as "Exp", just closes the panels and is logged.
    close_panels();
    const auto named = std::ranges::find(button_actions(), go.name, &ButtonAction::name);
    if (named != button_actions().end() && named->act)
        named->act(*this);
    log::info("OnClick = {}", go.name);
}

void BallRoom::hide_controls() {
    UIObj.set_active(false);
    ProduceObj.set_active(false);
    HideAllNewLevelUpBtn();
}

// Bound to the background, it brings back what hide_controls() put away.
void BallRoom::RestUI() {
    close_panels();
    ShowAllNewLevelUpBtn();
    ProduceObj.set_active(true);
    UIObj.set_active(true);
}

SceneObject* BallRoom::GetUI(const std::string& name, int) {
    return open_template("UI/" + name, object(), name);
}

// Without a mode the shop is left on whatever it opens with; the bill button uses this.
void BallRoom::open_shop(std::optional<int> mode) {
    if (const SceneObject* shop = GetUI("panel_shop"); shop && mode)
        shop->need<MyShop>().SetShopNowShowMode(*mode);
}

void BallRoom::InitData(bool IsBlink) {
    show_record(Venue().record(), IsBlink);
    UpdateSetShowBtnState();
}

void BallRoom::show_record(const DefineData::BallRoomStu& room, bool Blink) {
    InitData(room.Level, room.AimLevel, room.RotateLevel, room.PowerLevel, room.TimeLevel, Blink);
}

void BallRoom::InitData(int RoomNum, int BgLevel, int TableLevel, int GolfLevel, int BuddyLevel, bool Blink) {
    using enum DefineData::RoomArt;
    // Room numbers start at 1 and the list at 0, so room 1 reads entry 0.
    UIObj->at<ui::Text>("LevelRoomText")
        .set_text(DefineData::Ins()->NameList.at(static_cast<std::size_t>(RoomNum - 1)));
    initPlayer(DefineData::RoomArtCode(RoomNum, Companion, BuddyLevel), Blink);
    const std::pair<ui::Image*, int> pictures[] = {{GolfObj, DefineData::RoomArtCode(RoomNum, CueRack, GolfLevel)},
                                                   {BgObj, DefineData::RoomArtCode(RoomNum, Background, BgLevel)},
                                                   {TableObj, DefineData::RoomArtCode(RoomNum, Table, TableLevel)}};
    // Without Blink, as on opening, the sprites are set at once.
    for (const auto& [picture, code] : pictures)
        Blink ? ShowOtherAni(code, *picture) : picture->set_sprite(DefineData::LoadTexturestr(code));
    if (Blink) {
        SetDontOnClickPanelActive(true);
        start(RunoverUpleve(new_room_block_seconds));
    }
}

void BallRoom::SetShowAllValue() {
    if (lobby_follows_progress())
        JsonManager::Ins()->CopyJsonData(DefineData::BallRoomFile, DefineData::HallFileFile);
    // One fraction feeds both the bar and the text, so the two agree.
    const float fraction = Venue().progress();
    SetLoading(fraction);
    ExpTextVauleObj->set_text(percent_text(fraction));
}

// Sliding in and sliding out share this list, so the parts leave to where they came from. The
// targets are local positions one screen away from the origin: at 1920 by 1080, "UP" goes to (0,
// 1080, 0). list_btnLevelUp must hold at least four buttons.
std::vector<std::pair<SceneObject*, Vec3>> BallRoom::sliding_parts() const {
    const Vec3 up{0, world().screen().y, 0}, right{world().screen().x, 0, 0};
    const auto quick = [this](int index) { return &list_btnLevelUp[index]->object(); };
    return {{&UIObj->at("UP"), up},
            {&UIObj->at("Down"), -up},
            {&UIObj->at("Right"), right},
            {&UIObj->at("Left"), -right},
            {&object().at("LeftNode"), -right},
            {&object().at("LeftNode2"), -right},
            {quick(0), up},
            {quick(1), -up},
            {quick(2), right},
            {quick(3), -right}};
}

void BallRoom::slide_in() {
    for (const auto& [part, away] : sliding_parts()) {
        // Read before the part is moved out, or its resting place would be lost.
        const Vec3 home = part->local_position();
        part->set_local_position(away);
        slide(*part, home);
    }
}

void BallRoom::BackBtnUpdateData() {
    SetDontOnClickPanelActive(true);
    start(leave());
}

Routine BallRoom::leave() {
    co_await seconds(leave_delay_seconds);
    for (const auto& [part, away] : sliding_parts())
        slide(*part, away);
    // Waits as long as the slides take, so the room is destroyed about 0.7 seconds after the
    // routine starts, when its parts have gone.
    co_await seconds(slide_seconds);
    object().destroy();
    // From here on only other singletons are used, not this room.
    HallUIManager::Instance()->InitRoomData();
    AudioManager::Instance()->playBgmSwitch(BgmGame);
    HallUIManager::Instance()->MoveIn();
}

} // namespace game
