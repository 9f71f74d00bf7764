#pragma once

#include "engine/core/json.hpp"
#include "engine/storage/files.hpp"

#include <map>

namespace test {

/// A deployment settings file that lasts as long as this does: `Play play({.config = settings.path()})`.
class SettingsFile {
public:
    explicit SettingsFile(const std::map<std::string, std::string>& texts) {
        engine::replace_file(path(), engine::json_text(texts));
    }

    std::filesystem::path path() const { return folder_.path() / "settings.json"; }

private:
    engine::TemporaryFolder folder_;
};

} // namespace test
