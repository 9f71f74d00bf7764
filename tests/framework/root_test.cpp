// The root, its components and the singleton bases.
#include "framework/message_mgr.hpp"
#include "framework/procedure.hpp"
#include "framework/ui_component.hpp"
#include "game/state/procedures.hpp"
#include "support/bare_game.hpp"
#include "support/logged.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace FrameWork;
using namespace Billiard;
using testing::ElementsAre;

// Matches a callable that throws a std::exception, or a type derived from it, whose what() is
// exactly the message.
auto throws(const char* message) {
    return testing::ThrowsMessage<std::exception>(testing::StrEq(message));
}

// A component of a derived type does not count as its base. With no component at all the message
// says that nothing is initialised; once a Derived exists it says that there is no such component.
// Of two exact matches, the one added first is returned.
TEST(GameRoot, FindsTheFirstComponentOfExactlyThatType) {
    class Derived : public MonoComponent {};
    test::Stage stage;
    EXPECT_THAT(GameRoot::Component<MonoComponent>, throws("组件没有初始化"));
    world().create("a").add<Derived>();
    EXPECT_THAT(GameRoot::Component<MonoComponent>, throws("没有该组件"));
    const MonoComponent& first = world().create("b").add<MonoComponent>();
    world().create("c").add<MonoComponent>();
    EXPECT_EQ(&GameRoot::Component<MonoComponent>(), &first);
}

// Both objects carry both kinds of singleton, so the two bases face the same order of creation and
// differ just in whom they keep.
TEST(Singletons, OneKindKeepsTheFirstLivingInstanceAndTheOtherTheLast) {
    struct First : game::MonoSingleton<First> {};
    struct Last : game::Singleton_<Last> {};
    test::Stage stage;
    SceneObject &early = world().create("early"), &late = world().create("late");
    for (SceneObject* object : {&early, &late}) {
        object->add<First>();
        object->add<Last>();
    }
    EXPECT_EQ(&First::Instance()->object(), &early);
    EXPECT_EQ(&Last::Ins()->object(), &late);
    early.destroy();
    stage.frames(1);
    // The First on "late" is still alive but is not moved up when the kept one goes. The place
    // stays empty until another instance is added, and that one takes it.
    EXPECT_FALSE(First::Instance());
    const First& next = world().create("next").add<First>();
    EXPECT_EQ(First::Instance().get(), &next);
}

// Counts its ticks, so the test can tell frame updates from physics steps.
struct Resting : StateBase {
    void OnUpdate() override { ++frames; }
    void OnFixedUpdate() override { ++physics_steps; }
    int frames = 0, physics_steps = 0;
};
// Leaves for Resting from inside its own OnEnter, which is the moment when a machine could go on
// to tick the wrong state.
struct Passing : StateBase {
    void OnEnter() override { ChangeState<Resting>(); }
    void OnUpdate() override { ADD_FAILURE() << "a state that was left is ticked"; }
};

// Each refusal is tried at the stage where it applies: a change before the start, a start with the
// bare base type, a second start, and a change to a state that InitFsm was not given. The refused
// calls must leave the machine as it was, which the counts at the end confirm.
TEST(StateMachine, TicksTheStateThatItEndsUpInAndRefusesBadChanges) {
    test::Stage stage;
    world().create("root").add<FsmComponent>();
    FsmManager machine;
    std::vector<std::unique_ptr<StateBase>> states;
    states.push_back(std::make_unique<Passing>());
    states.push_back(std::make_unique<Resting>());
    machine.InitFsm(std::move(states));
    EXPECT_THAT([&] { machine.ChangeState<Resting>(); }, throws("状态机FsmManager未启动"));
    EXPECT_THAT([&] { machine.StartFsm(typeid(StateBase)); }, throws("type:StateBase不是状态类型"));

    const test::Logged logged;
    machine.StartFsm(typeid(Passing));
    EXPECT_THAT([&] { machine.StartFsm(typeid(Resting)); }, throws("状态机FsmManager已启动"));
    EXPECT_THAT([&] { machine.ChangeState<ProcedureLobby>(); }, throws("状态机：FsmManager没有状态:ProcedureLobby"));
    stage.frames(3);
    // Passing is left before Resting is entered, though the change is asked for while Passing is
    // still being entered.
    EXPECT_THAT(logged.lines, ElementsAre("PassingExit", "RestingEnter"));
    const auto& resting = dynamic_cast<Resting&>(machine.CurrentState());
    EXPECT_EQ(resting.frames, 3);
    // Three frames hold more than three physics steps, so OnFixedUpdate runs on a step shorter
    // than a frame.
    EXPECT_GT(resting.physics_steps, 3);
}

// The first case leaves the namespace off the machine's name. The second has a good procedure
// followed by an unknown one, as the list is split at spaces. In both the build reports a single
// error and starts nothing, so asking for the current procedure throws.
TEST(Procedures, ANameThatIsNoTypeStopsTheBuild) {
    const char* const cases[][3]{
        {"ProcedureMgr", "Billiard.ProcedureLobby", "Can not find procedureMgr type ProcedureMgr"},
        {"Billiard.ProcedureMgr", "Billiard.ProcedureLobby Other", "Can not find procedure type Other"}};
    for (const auto& [machine, procedures, complaint] : cases) {
        test::Stage stage;
        stage.make(fmt::format(R"(<object behaviour="FsmComponent ProcedureComponent" machine="{}" procedures="{}"
                                          entrance="Billiard.ProcedureLobby"/>)",
                               machine, procedures));
        stage.frames(1);
        EXPECT_THAT(stage.errors, ElementsAre(complaint));
        EXPECT_ANY_THROW(GameRoot::Component<ProcedureComponent>().CurrentProcedure());
    }
}

class Framework : public test::BareGame {
protected:
    // Initialised after the BareGame base is built, so the root's component can be looked up here.
    UIComponent& screens = GameRoot::Component<UIComponent>();
};

// Loading takes frames, so the second call comes while the first is under way and the third when
// the screen is already up. Neither makes another screen or runs its callback, which is why the
// list holds one entry.
TEST_F(Framework, AScreenIsMadeOnceAndReopenedUntilItIsDestroyed) {
    std::vector<Ref<SceneObject>> opened;
    const auto open = [&] {
        screens.OpenUI(loading_window_path, UILevel::PopUp, [&](SceneObject& screen) { opened.emplace_back(screen); });
    };
    open();
    open();
    frames(2);
    open();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->parent()->children().size(), 1u);

    screens.CloseUI(loading_window_path);
    EXPECT_FALSE(opened[0]->shown());
    open();
    // Closing hides the screen but keeps it, so reopening needs no load: the callback has run
    // before open returns, with the same object.
    EXPECT_TRUE(opened.at(1)->shown() && opened[1].get() == opened[0].get());

    screens.DestroyAll();
    open();
    frames(2);
    // A Ref goes empty when its object is destroyed, so the first entry tells that the old screen
    // is gone and the third that a new one was loaded.
    EXPECT_TRUE(!opened[0] && opened.at(2));
}

// One path does not exist and the other is a JSON file where a prefab is wanted. The frames give a
// load the time to finish, so a wrong callback would show up.
TEST_F(Framework, AnAssetThatIsMissingOrOfAnotherKindOpensNothing) {
    for (const char* path : {"Assets/None.prefab", "Assets/DataTable/Language/Language.json"})
        screens.OpenUI(path, UILevel::Base, [](SceneObject&) { ADD_FAILURE(); });
    frames(2);
}

// The scene is loaded before the 0.1 s are over, so the delayed call fires after the scene that it
// was asked for in has been replaced. Progress is told as 0 at once and has reached 1 when the
// scene reports.
TEST_F(Framework, ADelayedCallAndASceneLoadsReportOutliveTheScene) {
    std::vector<std::string> events;
    float progress = -1;
    GameRoot::Component<MonoComponent>().StartDelayCall(0.1f, [&] { events.emplace_back("delayed"); });
    const auto load = [&] {
        Resource::Ins().LoadScene(
            "Boot", [&](float share) { progress = share; },
            [&] { events.push_back(fmt::format("{} {}", world().scene_name(), progress)); });
    };
    load();
    EXPECT_EQ(progress, 0);
    wait(0.2);
    load();
    // The last entry is there with no frame run since the second load, so that load reports before
    // the call returns.
    EXPECT_THAT(events, ElementsAre("Boot 1", "delayed", "Boot 1"));
}

// The first callback to run removes both registrations, yet the delivery under way still reaches
// the second: 3 + 3 = 6. The later trigger finds nobody, or the total would be over 100. Delivery
// must therefore not walk the list that the callbacks can change.
TEST(MessageBus, ACallbackMayRemoveItsMessageWhileItIsDelivered) {
    MessageMgr bus;
    int total = 0;
    const auto callback = [&](const std::any& param) {
        bus.URegisterMessage(MessageType::CompleteRealName);
        total += std::any_cast<int>(param);
    };
    bus.RegisterMessage(MessageType::CompleteRealName, callback);
    bus.RegisterMessage(MessageType::CompleteRealName, callback);
    bus.Trigger(MessageType::CompleteRealName, 3);
    bus.Trigger(MessageType::CompleteRealName, 100);
    EXPECT_EQ(total, 6);
}

} // namespace
