#pragma once

#include "engine/ui/text.hpp"

/// Small functions of text: symbols in names, digests and colour markup.
namespace game::StringSwitch {

bool bCheckIsSpecialChar(char32_t c);
std::string SwitchSpecialSymbol(std::string_view name);
std::string SwitchCHTToGbCHS(std::string name);
std::string Md5Sum(std::string_view strToEncrypt);

engine::Colour HexToColor(std::string_view hex);
/// Colours the text from the first marker on.
std::string ApplyColorToTextAfterPlus(std::string text, std::string_view colorCode, char szCheckSymbol);
void SetTTTextColor(engine::ui::Text& text, bool isChange, std::string_view strColorChange,
                    std::string_view strColorNormal, char szCheckSymbol);

} // namespace game::StringSwitch
