#pragma once

#include "engine/core/services.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// The deployment's settings: texts by name. A name that ends in "_server", "_service" or "_site" holds an address.
class Settings {
public:
    Settings() = default;
    /// Reads a JSON object of texts. Throws one clear line when the file is no good.
    explicit Settings(const std::filesystem::path& file);

    std::string text(std::string_view name, std::string_view otherwise = {}) const;
    /// The address of that name followed by a path; empty when no address is set.
    std::string url(std::string_view name, std::string_view path) const;

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

inline Settings& settings() {
    return service<Settings>();
}

} // namespace engine
