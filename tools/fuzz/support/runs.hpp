#pragma once

#include "engine/engine.hpp"
#include "engine/storage/files.hpp"

#include <cstdint>
#include <span>
#include <string_view>

/// What the fuzz targets share: ways to set up a run of the game around one input.
namespace fuzz {

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Shows only errors, and aborts on one unless it comes from `expected`: a run that logs an error is a finding.
class ErrorsAbort {
public:
    explicit ErrorsAbort(std::vector<std::string> expected = {});
    void expect(std::string part) { expected_.push_back(std::move(part)); }

private:
    std::vector<std::string> expected_;
    engine::log::Listener listener_;
};

/// A bare world with one canvas and a physics space, and no game in it.
class Stage {
public:
    Stage();

    engine::SceneObject& canvas() { return canvas_; }
    void frames(int count);

private:
    engine::Services services_;
    engine::SceneObject& canvas_;
};

/// A new player's state with the framework, the tables and the bridges, but no screen. The clock starts at noon on
/// 2025-06-10. `prepare` may fill the data folder before the game opens it.
class BareGame {
public:
    explicit BareGame(const std::function<void(const std::filesystem::path&)>& prepare = {});

    void frames(int count);
    const std::filesystem::path& data_folder() const { return data_folder_.path(); }

private:
    engine::TemporaryFolder data_folder_;
    engine::Services services_;
};

/// Writes a file without waiting for the disk.
void write_file(const std::filesystem::path& file, std::string_view bytes);

/// Splits an input at a separator line, into at most `most` parts.
std::vector<std::string_view> parts_of(std::string_view input, std::string_view separator, std::size_t most);

} // namespace fuzz
