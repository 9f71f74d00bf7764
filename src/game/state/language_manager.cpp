/*
 * Turns text ids and picture names into the wording of the current language.
 * `InitLanguageJsonToDic` fills the table and installs the two lookups in `ui::wording()`. They
 * work out the language afresh at each call, so a changed setting counts at once, but what is
 * already on the screen waits for `announce_language`.
 */
#include "game/state/language_manager.hpp"

#include "engine/core/device.hpp"
#include "engine/core/json.hpp"
#include "engine/templates/template.hpp"
#include "engine/ui/wording.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/json_manager.hpp"

namespace game {

using Language = engine::Device::Language;

namespace {

/// By `Language`.
struct Variant {
    const char* code;
    const char* image_folder;
    std::string LanguageManager::LanguageData::*column;
};
// Indexed by the enumerator's value, so the rows must keep the order of `Language`. The last one
// serves a device of another language.
constexpr std::array<Variant, 4> variants{{
    {"CN", "AllCountryImage/to/zh-CN/", &LanguageManager::LanguageData::chinese},
    {"CNT", "AllCountryImage/to/zh-TW/", &LanguageManager::LanguageData::traditional_chinese},
    {"EN", "AllCountryImage/to/en-US/", &LanguageManager::LanguageData::english},
    {"", "AllCountryImage/to/en-US/", &LanguageManager::LanguageData::english},
}};

// A stored setting of 0 to 2 wins; anything else, such as -1, gives the device's language. The
// cast needs `LanguageSetting` and `Language` to number alike.
Language effective_language() {
    const int setting = state().m_nLanguage;
    const bool chosen = setting >= LanguageSetting::Simplified && setting <= LanguageSetting::English;
    return chosen ? static_cast<Language>(setting) : engine::device().language;
}

const Variant& variant() {
    return variants[static_cast<std::size_t>(effective_language())];
}

} // namespace

Routine LanguageManager::InitLanguageJsonToDic() {
    engine::service<LanguageManager>().languageDictionary = read_table(co_await JsonManager::Ins()->GetLanguageJson());
    ui::wording().text = GetValueByLanguage;
    ui::wording().lettering = GetLanguageImagePath;
    // Comes last, so that whoever hears the change finds the table and both lookups in place.
    announce_language();
    log::info("多语言模块初始化完毕");
}

// `emplace` keeps the first row of a repeated key. A row without a key is skipped, and a missing
// column becomes an empty text.
std::unordered_map<std::string, LanguageManager::LanguageData> LanguageManager::read_table(const std::string& text) {
    std::unordered_map<std::string, LanguageData> rows;
    for (const engine::Json& row : engine::parse_json(text))
        if (row.contains("key"))
            rows.emplace(row["key"], LanguageData{row.value("chinese", ""), row.value("english", ""),
                                                  row.value("traditional_chinese", "")});
    return rows;
}

// Only a missing row falls back to the id; an empty column gives an empty text.
std::string LanguageManager::GetValueByLanguage(const std::string& key) {
    const auto& rows = engine::service<LanguageManager>().languageDictionary;
    if (const auto found = rows.find(key); found != rows.end())
        return found->second.*variant().column;
    log::missing("the text id '{}' stands in place of its text", key);
    return key;
}

std::string LanguageManager::GetLanguageImagePath(const std::string& imageName) {
    return variant().image_folder + imageName;
}

std::string LanguageManager::GetMylangeuageData() {
    return variant().code;
}

bool LanguageManager::english_layout() {
    return variant().column == &LanguageData::english;
}

void LanguageManager::announce_language() {
    // The traits and the flag are set before the signal, so that listeners read the new language.
    const Language language = effective_language();
    engine::set_trait("cn", language == Language::SimplifiedChinese);
    engine::set_trait("cnt", language == Language::TraditionalChinese);
    engine::set_trait("en", english_layout());
    ui::wording().traditional = language == Language::TraditionalChinese;
    ui::wording().on_change.emit();
}

void set_text_ids(const FieldList<ui::Text>& texts, std::initializer_list<const char*> ids) {
    // `index` advances even when an entry is skipped, so an empty id uses up its place: {"a", "",
    // "b"} words texts 0 and 2.
    for (int index = 0; const char* id : ids)
        if (ui::Text* text = texts.get(index++); text && *id)
            text->set_text_id(id);
}

void show_lettering(ui::Image& image, std::string name) {
    image.set_lettering(std::move(name));
    image.set_native_size();
}

void set_letterings(const FieldList<ui::Image>& images, std::initializer_list<const char*> names) {
    for (int index = 0; const char* name : names)
        if (ui::Image* image = images.get(index++); image && *name)
            show_lettering(*image, name);
}

} // namespace game
