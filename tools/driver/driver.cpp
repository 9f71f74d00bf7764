/*
 * Carries out lines of text on a running game. `run` splits a line, finds its command in a table
 * shared by all drivers and turns the outcome, or the exception, into an answer. Commands call
 * back into `wait`, `run_until`, `tap` and `drag`, which all pass time through `frame`, so limits
 * and durations are counted in frames and not by a real clock. Once the game has closed, `frame`
 * throws.
 */
#include "driver/driver.hpp"

#include "engine/core/strings.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/world.hpp"

#include <thread>

namespace driver {

using namespace engine;

namespace {

// Built on first use, because the files register their commands during static initialisation,
// whose order between files is not fixed.
std::map<std::string, Command, std::less<>>& commands() {
    static std::map<std::string, Command, std::less<>> known;
    return known;
}

long frames_in(double seconds) {
    // Rounds up, so a part of a frame costs a whole one. The small subtraction absorbs rounding
    // errors: a quotient of 3.0000000001 gives 3 frames, not 4, and 0 s gives none.
    return static_cast<long>(std::ceil(seconds / frame_seconds - 1e-6));
}

app::Options driven(app::Options options) {
    options.driven = true;
    // A seed that the caller gave is kept; otherwise it is 1, so that runs repeat.
    options.seed = options.seed.value_or(1);
    return options;
}

} // namespace

bool register_commands(std::initializer_list<std::pair<const char*, Command>> added) {
    // `insert` leaves existing entries alone, so if a name is registered twice, the first one
    // stays.
    commands().insert(added.begin(), added.end());
    return true;
}

// `rest` cuts words off the front of the text by their length, so the text must begin with its
// first word.
Arguments::Arguments(std::string_view text) : text_(trimmed(text)), words_(words(text)) {}

const std::string& Arguments::word(std::size_t index) const {
    if (index >= size())
        throw Failure("the command needs more arguments: see docs/driver.md");
    return words_[index];
}

double Arguments::number(std::size_t index) const {
    if (const auto value = parse_number<double>(word(index)))
        return *value;
    throw Failure(fmt::format("'{}' is not a number", word(index)));
}

// Drops one word at a time with the space after it, and keeps the spacing of what remains: for "a
// b  c", 1 gives "b  c". Past the last word it is empty.
std::string Arguments::rest(std::size_t index) const {
    std::string_view text = text_;
    for (std::size_t i = 0; i < index && i < size(); ++i)
        text = trimmed(text.substr(words_[i].size()));
    return std::string(text);
}

// The members are built in the order of their declaration: the listener comes before the game, so
// that problems logged while the game starts are caught too.
Driver::Driver(app::Options options)
    : options_(driven(std::move(options))), listener_([this](log::Level level, std::string_view message) {
          if (level >= log::Level::Missing)
              logged_problems_.emplace_back(message);
      }),
      game_(options_) {
    if (options_.windowed)
        window_.emplace("Baize", engine::Pixels(options_.width, options_.height));
}

Json Driver::run(std::string_view line) {
    try {
        const Arguments all(line);
        const auto command = commands().find(all.word(0));
        if (command == commands().end())
            throw Failure(fmt::format("there is no command '{}'", all.word(0)));
        Json answer{{"ok", true}};
        // The command's fields are merged over the answer, so one named "ok" would replace the
        // value set above.
        if (const Json fields = command->second(*this, Arguments(all.rest(1))); fields.is_object())
            answer.update(fields);
        return answer;
    } catch (const std::exception& fault) {
        return {{"ok", false}, {"error", fault.what()}};
    }
}

Json Driver::order(std::string_view line) {
    Json answer = run(line);
    if (!answer["ok"].get<bool>())
        throw Failure(fmt::format("{}: {}", line, answer["error"].get<std::string>()));
    return answer;
}

void Driver::frame() {
    if (closed_)
        throw Failure("the game has quit");
    // The clock is virtual but the network is not. With a request under way each frame also takes
    // its real time; otherwise a wait of many seconds could run out before a reply had a chance to
    // arrive.
    if (http().busy())
        std::this_thread::sleep_for(std::chrono::duration<double>(frame_seconds));
    if (window_)
        window_->read_events(false); // as the game does: what the window went through, then the frame
    game_.frame();
    if (window_)
        window_->show(world().draw());
    // `may_close` is asked only after a request to quit. If it refuses, the game goes on.
    closed_ = world().quit_requested() && game_.may_close();
}

bool Driver::close() {
    // If the game will not close yet, a frame lets it respond, and that frame may itself close it.
    // A game already closed gets no frame.
    if (!closed_ && !(closed_ = game_.may_close()))
        frame();
    return closed_;
}

void Driver::wait(double seconds) {
    for (long left = frames_in(seconds); left > 0; --left)
        frame();
}

void Driver::run_until(const std::function<bool()>& condition, double limit, std::string_view awaited) {
    // The condition is tested before each frame and once more after the last, so one that comes
    // true exactly at the limit still succeeds.
    for (long left = frames_in(limit); !condition(); --left) {
        if (left <= 0)
            throw Failure(fmt::format("waited {} s in vain for {}", limit, awaited));
        frame();
    }
}

void Driver::tap(Vec2 point) {
    // With no duration there are no moves: the pointer goes down, a frame runs, it goes up, and up
    // to two more frames follow.
    drag(point, point, 0);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    Input& input = world().input();
    input.pointer_down(from);
    frame();
    const long steps = frames_in(seconds);
    // The steps are evenly spaced and the last one lands on `to`: three steps stop at 1/3, 2/3 and
    // 1. With none the loop is skipped, and so is the division by zero.
    for (long step = 1; step <= steps; ++step) {
        input.pointer_move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        frame();
    }
    input.pointer_up(to);
    frame();
    // The release may have closed the game, and another frame would then throw.
    if (!closed_)
        frame();
}

} // namespace driver
