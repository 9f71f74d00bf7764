#pragma once

#include "engine/storage/files.hpp"
#include "support/stage.hpp"

#include <gtest/gtest.h>

namespace test {

/// A new player's state with the framework, the tables, the bridges and the sounds, but no screen to change it.
/// The clock starts at noon on 2025-06-10. An error that is left in `errors` fails the test.
class BareGame : public testing::Test, public Stage {
protected:
    BareGame();
    ~BareGame() override;

    /// Delivers a message as the host would.
    void from_host(std::string method, std::string argument = {});

    engine::TemporaryFolder data_folder;
};

} // namespace test
