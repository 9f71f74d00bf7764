#pragma once

#include <filesystem>

namespace engine {

/// Keeps any other copy of the game out of a data folder. A folder that it makes is its owner's alone; one that was
/// there keeps its rights, and must be writable.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace engine
