#pragma once

#include "engine/templates/template.hpp"

#include <optional>

namespace engine {

/// An XML file's elements as they are written. Conditional attributes come after the plain ones.
TemplateNode read_source(std::string_view xml, std::string_view file_name);

/// The built-in source at a resource path, read once a run. None when there is none.
const TemplateNode* find_source(std::string_view path);
/// The built-in sources in a folder.
std::vector<const TemplateNode*> sources_in(std::string_view folder);

/// The value of the last unconditional attribute of that name.
std::optional<std::string> plain_attribute(const TemplateNode& node, std::string_view name);
/// The same, removing it.
std::optional<std::string> take_attribute(TemplateNode& node, std::string_view name);

} // namespace engine
