#include "engine/window/driver_ahead.hpp"
#include "engine/window/gl_window.hpp"

#include <gmock/gmock.h>
#include <link.h>

namespace {

using namespace engine;

bool driver_loaded() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            *static_cast<bool*>(found) |= std::string_view(library->dlpi_name).ends_with("_dri.so");
            return 0;
        },
        &found);
    return found;
}

// The driver is loaded on another thread before any window is asked for, and it stays for the window.
TEST(DriverAhead, LoadsTheDriverThatTheWindowThenFinds) {
    if (driver_loaded())
        GTEST_SKIP() << "the driver was loaded before the test";
    load_driver_ahead();
    wait_for_driver();
    EXPECT_TRUE(driver_loaded());
    const GlWindow window = GlWindow::offscreen({16, 16});
    EXPECT_NE(window.handle(), nullptr);
    wait_for_driver(); // nothing to wait for any more
}

} // namespace
