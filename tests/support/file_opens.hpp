#pragma once

#include <filesystem>
#include <string>

namespace test {

/// Counts the opens of one file by anyone, through the kernel's notices on its folder, so that a file replaced
/// under its name is still counted.
class FileOpens {
public:
    explicit FileOpens(const std::filesystem::path& file);
    ~FileOpens();
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    /// Since the last call; more notices than the kernel holds count as the most that a long holds.
    long taken();

private:
    std::string name_;
    int notices_;
};

} // namespace test
