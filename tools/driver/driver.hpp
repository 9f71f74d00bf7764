#pragma once

#include "app/game.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/window/window.hpp"

#include <nlohmann/json.hpp>

#include <functional>

/// Plays the real game from outside, with no display and on a virtual clock: see docs/driver.md.
namespace driver {

using Json = nlohmann::ordered_json;

/// Why a command could not be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command after its name.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    std::size_t size() const { return words_.size(); }
    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const;
    double number(std::size_t index, double otherwise) const { return index < size() ? number(index) : otherwise; }
    engine::Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }
    /// The line as it was typed, from that word on.
    std::string rest(std::size_t index) const;

private:
    std::string text_;
    std::vector<std::string> words_;
};

class Driver {
public:
    explicit Driver(app::Options options);

    /// Carries out one command line. The answer has "ok", and "error" when that is false.
    Json run(std::string_view line);
    /// Carries out one command line, and throws its error, after the line, as a `Failure`.
    Json order(std::string_view line);

    const app::Options& options() const { return options_; }
    void frame();
    void wait(double seconds);
    /// Runs frames while the condition is false; fails, naming what it waited for, after the time limit.
    void run_until(const std::function<bool()>& condition, double limit, std::string_view awaited);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// As the window's close button does; true when the game has closed, after which no frame runs.
    bool close();

    /// The errors and the missing resources that were logged since the last call.
    std::vector<std::string> take_logged_problems() { return std::exchange(logged_problems_, {}); }

private:
    app::Options options_;
    std::vector<std::string> logged_problems_;
    engine::log::Listener listener_;
    app::Game game_;
    bool closed_ = false;
    std::optional<engine::Window> window_;
};

/// A command gives the fields of its answer, or nothing.
using Command = Json (*)(Driver& driver, const Arguments& arguments);
/// Called once by each file of commands, to initialise a constant.
bool register_commands(std::initializer_list<std::pair<const char*, Command>> commands);

} // namespace driver
