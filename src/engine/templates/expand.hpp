#pragma once

#include "engine/templates/template.hpp"

namespace engine {

/// Works the parts, includes, repeats, conditions and braces of a source file into plain elements.
TemplateNode expand(const TemplateNode& source);

/// Gives every element the attributes of its styles.
void apply_styles(TemplateNode& root);

} // namespace engine
