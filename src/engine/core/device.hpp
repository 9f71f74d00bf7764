#pragma once

#include "engine/core/services.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// What the game knows of the machine that it runs on.
struct Device {
    enum class Language { SimplifiedChinese, TraditionalChinese, English, Other };

    /// Reads a locale name such as "zh_TW.UTF-8".
    static Language language_of(std::string_view locale);

    Language language = Language::English;
    std::string app_version;
    std::string unique_id;
    bool developer = false;
    bool network_reachable = true;
    std::filesystem::path data_folder;
    std::function<void(const std::string& address)> open_url = [](const std::string&) {};

    std::filesystem::path streaming_assets_folder() const { return data_folder / "StreamingAssets"; }
};

inline Device& device() {
    return service<Device>();
}

} // namespace engine
