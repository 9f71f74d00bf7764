// The commands that look at the screen, and those that put a template on it.
#include "driver/audit.hpp"
#include "driver/driver.hpp"
#include "driver/targets.hpp"
#include "engine/engine.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/templates/template.hpp"

namespace driver {

using namespace engine;

namespace {

constexpr int stage_order = 900; // above the game, below the host's sheets

Json text(Driver&, const Arguments& arguments) {
    if (const auto shown = shown_text(need_target(arguments.rest(0))))
        return {{"text", *shown}};
    throw Failure(fmt::format("'{}' shows no text", arguments.rest(0)));
}

Json describe(const SceneObject& object) {
    const Rect place = object.screen_rect();
    const auto rounded = [](float value) { return std::lround(value); };
    // The text is null for an object without a Text component. For one that has it, shown_text
    // must hold a value, since it is dereferenced unchecked.
    return {{"path", object.path()},
            {"rect", {rounded(place.min.x), rounded(place.min.y), rounded(place.size().x), rounded(place.size().y)}},
            {"text", object.get<ui::Text>() ? Json(*shown_text(object)) : Json()},
            {"tappable", tappable(object)}};
}

Json tree(Driver&, const Arguments& arguments) {
    // Without an argument the walk starts at the world's root, which is itself left out of the
    // list. A named target is listed along with what is under it, provided that it is shown.
    Json objects = Json::array();
    (arguments.size() > 0 ? need_target(arguments.rest(0)) : world().root()).visit([&](const SceneObject& object) {
        if (object.shown() && &object != &world().root())
            objects.push_back(describe(object));
        return object.shown();
    });
    return {{"objects", objects}};
}

Json audit(Driver& driver, const Arguments&) {
    std::vector<std::string> problems = screen_problems();
    std::ranges::move(driver.take_logged_problems(), std::back_inserter(problems));
    return {{"problems", problems}};
}

Json shot(Driver& driver, const Arguments& arguments) {
    // The picture takes its size from the driver's options, and the argument is the path to save
    // it under.
    save_screenshot(world().draw(), driver.options().width, driver.options().height, arguments.rest(0));
    return {};
}

/// Shows a template by itself on a canvas above the game, in place of the one opened before.
Json open(Driver& driver, const Arguments& arguments) {
    // The name is the only record of the former stage, so it must match the one created below.
    if (SceneObject* former = world().find("DriverStage"))
        former->destroy();
    SceneObject& stage = world().create("DriverStage");
    // Without this the stage would go with the scene; it is meant to stay until the next open.
    stage.keep_across_scenes();
    stage.order = stage_order;
    stage.add<Canvas>();
    // No arguments leave an empty stage, which clears away the former one. An unknown name fails
    // the command, and the templates placed before it stay until the next open.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (!instantiate(arguments.word(i), &stage))
            throw Failure(fmt::format("there is no template '{}'", arguments.word(i)));
    // The game gets a frame with the new objects before the command answers.
    driver.frame();
    return {};
}

Json trait(Driver&, const Arguments& arguments) {
    // One word switches the trait on, and only an exact "off" as the second switches it off. The
    // size is tested first so that a missing second word is never asked for.
    set_trait(arguments.word(0), arguments.size() < 2 || arguments.word(1) != "off");
    return {};
}

// The initialiser does the work: it runs before the commands are needed, and nothing reads the
// constant afterwards.
[[maybe_unused]] const bool registered = register_commands(
    {{"text", text}, {"tree", tree}, {"audit", audit}, {"shot", shot}, {"open", open}, {"trait", trait}});

} // namespace

} // namespace driver
