/*
 * Turns the command line into checked Options. The parser fills the fields directly, except for
 * the window size, which goes through read_size, and the log level, which is read as text and
 * mapped once parsing is over. A parse error leaves as a runtime_error of one line, while a call
 * for help ends the process. The usual data folder is looked up last, and only when none was
 * named.
 */
#include "app/options.hpp"

#include "engine/core/strings.hpp"

#include <CLI/CLI.hpp>

namespace app {

namespace {

constexpr int least_side = 240; // pixels
constexpr int greatest_side = 8192;

bool within(int side) {
    return side >= least_side && side <= greatest_side;
}

/// At least as wide as the one shape and at most as wide as the other, for its height.
bool between(const Options& size, Proportion squarest, Proportion longest) {
    // Cross-multiplied, so whole numbers decide and nothing is rounded. For 1280x720, 3840 >= 2880
    // and 7680 <= 9360 hold; 960x720 meets the first bound exactly and still passes.
    const long long width = size.width, height = size.height;
    return width * squarest.height >= height * squarest.width && width * longest.height <= height * longest.width;
}

void read_size(const std::string& text, Options& options) {
    const std::vector<std::string> sides = engine::split(text, 'x');
    // A side that is no number becomes 0, which within() refuses.
    options.width = engine::parse_number<int>(sides.front()).value_or(0);
    options.height = engine::parse_number<int>(sides.back()).value_or(0);
    // The count matters for a text such as 1280x5x720, whose first and last parts would pass
    // alone. The error is a CLI::ParseError, so parse_options reports it like the parser's own.
    if (sides.size() != 2 || !within(options.width) || !within(options.height) ||
        !between(options, squarest_window, longest_window))
        throw CLI::ValidationError(
            "--size",
            fmt::format("give a landscape size such as 1280x720, from {}:{} to {}:{}, each side from {} to {}",
                        squarest_window.width, squarest_window.height, longest_window.width, longest_window.height,
                        least_side, greatest_side));
}

std::filesystem::path usual_data_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset.
    if (data_home && *data_home)
        return std::filesystem::path(data_home) / "baize";
    if (home && *home)
        return std::filesystem::path(home) / ".local/share/baize";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder for the progress with --data-dir");
}

} // namespace

Options parse_options(int argc, char** argv, bool driven) {
    using engine::log::Level;
    Options options{.driven = driven};
    std::string level = "warning";
    CLI::App parser(driven ? "Plays Baize by commands on standard input: see docs/driver.md."
                           : "Baize, a game of eight-ball pool.");
    parser.add_option("--data-dir", options.data_dir, "Where progress is kept")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { read_size(text, options); }, "Window size in pixels (1280x720)")
        ->type_name("WxH");
    parser.add_option("--config", options.config, "Deployment settings")->type_name("FILE");
    parser.add_flag("--developer", options.developer, "Show the test buttons and developer panels");
    parser.add_option("--log-level", level, "What is logged on standard error (warning)")
        ->check(CLI::IsMember({"info", "warning", "error"}));
    if (driven) {
        parser.add_option("--seed", options.seed, "Seed of the random numbers (1)");
        parser.add_option("--now", options.now, "Local time at the start")->type_name("\"YYYY-MM-DD HH:MM:SS\"");
        parser.add_flag("--window", options.windowed, "Show every frame in a window too, which takes no input");
    }
    try {
        // CallForHelp derives from ParseError, so it has to be caught first or help would be
        // reported as a fault.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        std::exit(parser.exit(help));
    } catch (const CLI::ParseError& fault) {
        throw std::runtime_error(fmt::format("{} (--help lists the options)", fault.what()));
    }
    // IsMember has already refused other words, so what is left here is "warning", the default
    // included.
    options.log_level = level == "info" ? Level::Info : level == "error" ? Level::Error : Level::Warning;
    // A driven run without a folder keeps the path empty, and Game then gives it a temporary one.
    if (options.data_dir.empty() && !driven)
        options.data_dir = usual_data_folder();
    return options;
}

} // namespace app
