#pragma once

#include "engine/core/services.hpp"
#include "engine/render/sprite.hpp"

#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// The folder of the running program, where the build puts the resources and the content package.
std::filesystem::path program_folder();

/// The built-in resources, found by path without regard to case.
class Resources {
public:
    explicit Resources(const std::filesystem::path& folder = program_folder() / "resources");

    /// None, and a line in the log, when there is no such sprite.
    const Sprite* sprite(std::string_view path) const;
    /// The file at a path that has its extension.
    std::optional<std::filesystem::path> file(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;
    /// The paths, with extensions and in order, of all files whose path starts with `prefix`.
    std::vector<std::string> list(std::string_view prefix) const;

private:
    void read_sprite_index();

    std::filesystem::path folder_;
    std::unordered_map<std::string, std::string> files_;
    std::unordered_map<std::string, Sprite> sprites_;
};

inline Resources& resources() {
    return service<Resources>();
}

} // namespace engine
