/*
 * Sorts a locale name into a language, without its encoding and in lower case: "zh_TW.UTF-8" is
 * compared as "zh_tw".
 */
#include "engine/core/device.hpp"

#include "engine/core/strings.hpp"

namespace engine {

Device::Language Device::language_of(std::string_view locale) {
    const std::string name = lower_case(locale.substr(0, locale.find('.')));
    if (name.empty() || name == "c" || name == "posix" || name.starts_with("en"))
        return Language::English;
    if (!name.starts_with("zh") || name == "zh") // without a region the script is unknown
        return Language::Other;
    // Looks only at the ending, so a region not listed, such as "zh_cn", counts as simplified.
    const bool traditional =
        name.ends_with("tw") || name.ends_with("hk") || name.ends_with("mo") || name.ends_with("hant");
    return traditional ? Language::TraditionalChinese : Language::SimplifiedChinese;
}

} // namespace engine
