#pragma once

#include "engine/storage/files.hpp"
#include "play/match/match.hpp"
#include "support/logged.hpp"

namespace test {

/// The lobby, with what the account dialogs' tests share.
class Account : public Match {
public:
    using Match::Match;

    /// Replaces what is in an input field.
    void fill(std::string_view field, std::string_view text) {
        constexpr int longest_entry = 30;
        (*this)("tap {}", field);
        for (int i = 0; i < longest_entry; ++i)
            (*this)("key backspace");
        if (!text.empty())
            (*this)("type {}", text);
    }

    /// Waits for a prompt, closes it and gives its text.
    std::string take_prompt() {
        (*this)("until DialogPrompt");
        (*this)("wait 0.4");
        std::string words = text("DialogPrompt.text_info");
        (*this)("tap DialogPrompt.btn_sure");
        (*this)("wait 0.3");
        return words;
    }

    /// Neither the log nor any file of the data folder holds the text.
    void expect_no_trace_of(std::string_view secret) {
        EXPECT_EQ(logged.count(secret), 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data_folder())) {
            const std::string bytes = entry.is_regular_file() ? engine::read_file(entry.path()).value() : "";
            EXPECT_EQ(bytes.find(secret), bytes.npos) << entry.path();
        }
    }

    Logged logged;
};

} // namespace test
