#pragma once

#include "engine/core/ref.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// A fault in a template. Its text names the file and the line.
class TemplateError : public std::runtime_error {
public:
    TemplateError(std::string_view where, std::string_view what);
};

struct TemplateAttribute {
    std::string name;
    std::string value;
    std::string trait;   ///< when not empty, it counts only while that trait is set
    bool styled = false; ///< it comes from a style, so that nothing has to read it
};

/// An element with its parts, repeats and styles worked in. Of two attributes with one name the later wins.
struct TemplateNode {
    std::string tag;
    std::string where;
    std::vector<TemplateAttribute> attributes;
    std::vector<TemplateNode> children;
};

/// A tree of objects that can be made any number of times: see docs/templates.md.
class Template {
public:
    Template(std::string name, TemplateNode root) : name_(std::move(name)), root_(std::move(root)) {}

    /// The built-in template at a resource path. None, and a line in the log, when there is none.
    static std::shared_ptr<const Template> load(std::string_view path);
    /// A template from elsewhere, such as the content package.
    static std::shared_ptr<const Template> parse(std::string_view xml, std::string_view path);

    const TemplateNode& root() const { return root_; }
    /// The new object is named after the file unless the template names it. A scene gives its first object.
    Ref<SceneObject> instantiate(SceneObject* parent = nullptr) const;

private:
    std::string name_;
    TemplateNode root_;
};

/// Traits choose among conditional attributes, such as `pad:at`, in what is instantiated from now on.
void set_trait(std::string_view trait, bool set);
bool has_trait(std::string_view trait);

} // namespace engine
