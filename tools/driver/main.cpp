/*
 * Runs each non-blank line of standard input as a command and answers with one line of JSON,
 * flushed at once so that a caller on a pipe can wait for it; an exception that escapes ends the
 * program with status 1.
 */
#include "driver/driver.hpp"
#include "engine/core/strings.hpp"

#include <iostream>

int main(int argc, char** argv) {
    try {
        driver::Driver driver(app::parse_options(argc, argv, true));
        for (std::string line; std::getline(std::cin, line);)
            if (!engine::trimmed(line).empty())
                std::cout << driver.run(line).dump(-1, ' ', false, driver::Json::error_handler_t::replace) << std::endl;
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << "baize-drive: " << fault.what() << '\n';
        return 1;
    }
}
