#pragma once

#include "game/prelude.hpp"

#include <unordered_map>

namespace game {

namespace LanguageSetting {
inline constexpr int Device = -1, Simplified = 0, Traditional = 1, English = 2;
}

/// The texts and worded pictures of the current language.
class LanguageManager {
public:
    struct LanguageData {
        std::string chinese, english, traditional_chinese;
    };

    static Routine InitLanguageJsonToDic();
    /// The rows of the language table by key. Throws on a table that cannot be read.
    static std::unordered_map<std::string, LanguageData> read_table(const std::string& text);
    /// The id itself when the table lacks it.
    static std::string GetValueByLanguage(const std::string& key);
    static std::string GetValueByLanguageNew(const std::string& key) { return GetValueByLanguage(key); }
    static std::string GetLanguageImagePath(const std::string& imageName);
    /// "CN", "CNT" or "EN"; empty on a device of another language, which gets the English texts.
    static std::string GetMylangeuageData();
    /// Whether screens take their English layout tweaks, as templates do under the trait "en": in English, and in any
    /// other language that has no texts of its own and so shows the English ones.
    static bool english_layout();
    /// After the stored setting has changed: rewords whatever on the screen was given by id.
    static void announce_language();

private:
    std::unordered_map<std::string, LanguageData> languageDictionary;
};

inline std::string text_of(const std::string& id) {
    return LanguageManager::GetValueByLanguage(id);
}
inline std::string text_of(int id) {
    return text_of(std::to_string(id));
}

/// Gives each text the id at its place in the list. An empty id, or a text that the template lacks, is passed over.
void set_text_ids(const FieldList<ui::Text>& texts, std::initializer_list<const char*> ids);

/// Shows a worded picture at its own size.
void show_lettering(ui::Image& image, std::string name);
/// As `set_text_ids`, for worded pictures.
void set_letterings(const FieldList<ui::Image>& images, std::initializer_list<const char*> names);

} // namespace game
