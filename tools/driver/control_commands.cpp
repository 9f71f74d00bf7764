// The commands that pass time and work the controls.
#include "driver/driver.hpp"
#include "driver/targets.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"
#include "engine/ui/scroll_view.hpp"

namespace driver {

using namespace engine;

namespace {

constexpr double usual_patience = 30; // seconds
constexpr double usual_drag = 0.3;

// An empty answer is null, not an object, so `Driver::run` adds nothing to its plain "ok". The
// other commands here do the same.
Json wait(Driver& driver, const Arguments& arguments) {
    driver.wait(arguments.number(0));
    return {};
}

// The target is a single word, because the next one is the time limit. It is looked for before a
// frame runs, so one that is already there costs no time.
Json until(Driver& driver, const Arguments& arguments) {
    const std::string& target = arguments.word(0);
    driver.run_until([&] { return find_target(target) != nullptr; }, arguments.number(1, usual_patience), target);
    return {};
}

// The reverse of `until`: a target that is not there at the start also counts as gone.
Json gone(Driver& driver, const Arguments& arguments) {
    const std::string& target = arguments.word(0);
    driver.run_until([&] { return !find_target(target); }, arguments.number(1, usual_patience), target + " to go");
    return {};
}

Json tap(Driver& driver, const Arguments& arguments) {
    // "tap 100 200" is a point. Any other number of words, or a first word that is no number, is
    // read as a target, which may therefore contain spaces.
    if (arguments.size() == 2 && parse_number<double>(arguments.word(0))) {
        driver.tap(arguments.point(0));
        return {};
    }
    const SceneObject& target = need_target(arguments.rest(0));
    const auto point = tap_point(target);
    if (!point) {
        // Only for the message: what takes the pointer at the target's centre is named as its
        // cover.
        const SceneObject* cover = world().input().target_at(target.screen_rect().centre());
        throw Failure(fmt::format("'{}' is {}", arguments.rest(0),
                                  cover ? "covered by " + cover->path() : "off the screen or takes no taps"));
    }
    driver.tap(*point);
    return {};
}

// Two points, then the seconds if given: "drag 10 20 300 20" takes 0.3 s.
Json drag(Driver& driver, const Arguments& arguments) {
    driver.drag(arguments.point(0), arguments.point(2), arguments.number(4, usual_drag));
    return {};
}

Json wheel(Driver& driver, const Arguments& arguments) {
    world().input().wheel(arguments.point(0), static_cast<float>(arguments.number(2)));
    // One frame, so that the game can act on the input before the next command. The commands below
    // end in the same way.
    driver.frame();
    return {};
}

// A target with no scroll view above it is no error: only the frame runs.
Json reveal(Driver& driver, const Arguments& arguments) {
    const SceneObject& target = need_target(arguments.rest(0));
    if (auto* view = target.get_above<ui::ScrollView>())
        view->reveal(target);
    driver.frame();
    return {};
}

Json type(Driver& driver, const Arguments& arguments) {
    // Takes the text from the line itself, not from the split words, so that several spaces in a
    // row survive.
    world().input().type(arguments.rest(0));
    driver.frame();
    return {};
}

Json key(Driver& driver, const Arguments& arguments) {
    // The names must match exactly: "Escape" is refused.
    const std::map<std::string, Key> keys{
        {"escape", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace}};
    if (!keys.contains(arguments.word(0)))
        throw Failure("the keys are escape, enter and backspace");
    world().input().press(keys.at(arguments.word(0)));
    driver.frame();
    return {};
}

// Initialised when the program loads, which puts these names into the table that `Driver::run`
// searches. A new command needs its entry here.
[[maybe_unused]] const bool registered = register_commands({{"wait", wait},
                                                            {"until", until},
                                                            {"gone", gone},
                                                            {"tap", tap},
                                                            {"drag", drag},
                                                            {"wheel", wheel},
                                                            {"reveal", reveal},
                                                            {"type", type},
                                                            {"key", key}});

} // namespace

} // namespace driver
