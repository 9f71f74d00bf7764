// Random play, to find crashes and dead ends.
#include "driver/driver.hpp"
#include "driver/targets.hpp"
#include "engine/core/type_name.hpp"
#include "engine/engine.hpp"

#include <regex>
#include <set>
#include <string>
#include <vector>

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

    /// Looks for a way back to the lobby as a player would: the closing, leaving and confirming buttons first, now and
    /// then anything else. True once the lobby's own buttons answer again.
    bool head_home(int steps) {
        for (int step = 0; step < steps; ++step) {
            if (at_lobby())
                return true;
            if (find_target(quit_sheet)) {
                attempt(fmt::format("tap {}/host_cancel", quit_sheet));
                continue;
            }
            const int roll = random_.integer(0, 100);
            if (roll < 75)
                tap_something(true);
            else if (roll < 85)
                tap_something(false);
            else if (roll < 90)
                attempt("key escape");
            else
                driver_.wait(random_.real(0.5f, 4));
            driver_.wait(0.3);
        }
        return at_lobby();
    }

    /// The behaviours of what is shown now.
    std::set<std::string> shown_screens() {
        std::set<std::string> seen;
        std::swap(seen, screens);
        note_screens();
        std::swap(seen, screens);
        return seen;
    }

    std::set<std::string> screens;

private:
    static bool at_lobby() {
        const SceneObject* mode = find_target("HallUIManager.btnVsAI");
        return mode && tappable(*mode);
    }

    /// A control that closes, leaves, goes back or agrees, by its name or its parent's.
    static bool way_out(const SceneObject& control) {
        static const std::regex words("close|back|cancel|cancle|return|home|hall|exit|sure|anywhere|confirm|ok|"
                                      "get|claim|setting|next|quit|leave|agree",
                                      std::regex::icase);
        const SceneObject* parent = control.parent();
        return std::regex_search(control.name, words) || (parent && std::regex_search(parent->name, words));
    }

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

    void tap_something(bool ways_out_only = false) {
        std::vector<const SceneObject*> controls;
        world().root().visit([&](const SceneObject& object) {
            if (object.shown() && object.get<PointerHandler>() && (!ways_out_only || way_out(object)))
                controls.push_back(&object);
            return object.shown();
        });
        const std::vector<Stacked> stack = stack_up(world().root());
        while (!controls.empty()) {
            const auto chosen = controls.begin() + random_.integer(0, static_cast<int>(controls.size()));
            if (tappable(**chosen, stack))
                return driver_.tap(*tap_point(**chosen, stack));
            controls.erase(chosen);
        }
        if (!ways_out_only)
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

/// Fails when the lobby cannot be reached from here in so many steps.
Json homeward(Driver& driver, const Arguments& arguments) {
    Monkey player(driver);
    if (!player.head_home(static_cast<int>(arguments.number(0, 400))))
        throw Failure(fmt::format("no way back to the lobby from {}", Json(player.shown_screens()).dump()));
    return {};
}

[[maybe_unused]] const bool registered = register_commands({{"monkey", monkey}, {"homeward", homeward}});

} // namespace

} // namespace driver
