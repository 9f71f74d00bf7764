// Random play, to find crashes and dead ends.
#include "driver/driver.hpp"
#include "driver/targets.hpp"
#include "engine/core/type_name.hpp"
#include "engine/engine.hpp"

#include <set>

namespace driver {

using namespace engine;

namespace {

constexpr std::string_view quit_sheet = "HostQuitSheet";

class Monkey {
public:
    /// Seeded from the game's dice, so that a run repeats and two commands differ.
    explicit Monkey(Driver& driver)
        : driver_(driver), random_(static_cast<std::uint64_t>(dice().integer(0, 1 << 30))) {}

    void step() {
        note_screens();
        if (find_target(quit_sheet))
            return attempt(fmt::format("tap {}/host_cancel", quit_sheet));
        const int roll = random_.integer(0, 100);
        if (roll < 25 && may_shoot())
            attempt(fmt::format("shoot {} {}", random_.real(0, 360), random_.real(0.05f, 1)));
        else if (roll < 74)
            tap_something();
        else if (roll < 82)
            driver_.drag(any_point(), any_point(), random_.real(0.03f, 0.4f));
        else if (roll < 84)
            attempt(world().input().focus() ? fmt::format("type {}", random_.integer(-9, 999)) : "key escape");
        else if (roll < 99)
            driver_.wait(random_.real(0.1f, 3));
        else
            attempt(fmt::format("skip {}", random_.integer(60, 200'000)));
    }

    std::set<std::string> screens;

private:
    /// A command that cannot be carried out just now is no fault of the game.
    void attempt(const std::string& command) { driver_.run(command); }
    bool may_shoot() { return driver_.run("table").value("my_turn", false); }
    Vec2 any_point() { return {random_.real(0, world().screen().x), random_.real(0, world().screen().y)}; }

    void note_screens() {
        world().root().visit([&](const SceneObject& object) {
            for (const auto& owned : object.behaviours())
                if (const Behaviour& behaviour = *owned;
                    behaviour.running() && !std::string_view(typeid(behaviour).name()).starts_with("N6engine"))
                    screens.insert(type_name(typeid(behaviour)));
            return object.shown();
        });
    }

    void tap_something() {
        std::vector<const SceneObject*> controls;
        world().root().visit([&](const SceneObject& object) {
            if (object.shown() && object.get<PointerHandler>())
                controls.push_back(&object);
            return object.shown();
        });
        while (!controls.empty()) {
            const auto chosen = controls.begin() + random_.integer(0, static_cast<int>(controls.size()));
            if (tappable(**chosen))
                return driver_.tap(*tap_point(**chosen));
            controls.erase(chosen);
        }
        driver_.tap(any_point());
    }

    Driver& driver_;
    Random random_;
};

Json monkey(Driver& driver, const Arguments& arguments) {
    Monkey player(driver);
    for (auto left = static_cast<long>(arguments.number(0)); left > 0; --left)
        player.step();
    return {{"screens", player.screens}};
}

[[maybe_unused]] const bool registered = register_commands({{"monkey", monkey}});

} // namespace

} // namespace driver
