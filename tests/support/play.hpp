#pragma once

#include "driver/driver.hpp"
#include "engine/storage/files.hpp"

#include <gtest/gtest.h>

namespace test {

/// The whole game, played through the driver's commands in a data folder of its own.
/// A failed command ends the test, and so does a logged error or a missing resource that nobody has taken.
class Play {
public:
    explicit Play(app::Options options = {});
    ~Play();

    driver::Json operator()(std::string_view command);
    template <class First, class... Rest>
    driver::Json operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        return (*this)(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
    /// For a command that is expected to fail.
    bool fails(std::string_view command) { return !driver_->run(command)["ok"].get<bool>(); }

    /// Runs up to the frame in which that scene is made.
    void until_scene(std::string_view name);
    /// Taps each target in turn, and leaves what it opens the time to come to rest.
    void tap_through(std::initializer_list<std::string_view> targets);
    /// Two clicks that arrive within one frame.
    void double_tap(std::string_view target);
    bool shown(std::string_view target) const;
    std::string text(std::string_view target);
    /// Expects a clean audit. With BAIZE_SHOTS set to a folder, it also leaves a picture of that name there.
    void audit(std::string_view picture = {});
    /// Quits, and starts again on the same data folder; at another local time when one is given.
    void restart(std::string now = {});

    driver::Driver& driver() { return *driver_; }
    const std::filesystem::path& data_folder() const { return options_.data_dir; }

private:
    void expect_clean_log();

    app::Options options_;
    engine::TemporaryFolder own_folder_;
    std::unique_ptr<driver::Driver> driver_;
};

/// Each of the three languages in the usual screen shape and the two extremes that --size takes, for
/// `TestWithParam<app::Options>`.
std::vector<app::Options> every_look();
std::string look_name(const testing::TestParamInfo<app::Options>& look);

} // namespace test
