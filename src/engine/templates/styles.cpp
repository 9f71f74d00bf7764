/*
 * Works styles into a tree by putting their attributes in front of an element's own, so that the
 * element's own win. For each element the "default" style comes first, then the named styles in
 * their order. A text style is handed down from parent to child and serves text elements that name
 * no style.
 */
#include "engine/core/services.hpp"
#include "engine/core/strings.hpp"
#include "engine/templates/expand.hpp"
#include "engine/templates/source.hpp"

#include <fmt/core.h>

#include <map>

namespace engine {

namespace {

class Styles {
public:
    Styles() {
        // Each style is copied, because its name and tag are taken off and the stored source must
        // keep them. One name may serve several tags, but a pair of name and tag must be unique.
        for (const TemplateNode* file : sources_in("Kit/styles/"))
            for (TemplateNode style : file->children) {
                const std::string name = take_attribute(style, "name").value_or("");
                const std::string tag = take_attribute(style, "tag").value_or("");
                if (!styles_.emplace(std::pair(name, tag), style).second)
                    throw TemplateError(style.where, fmt::format("the style '{}' exists already", name));
            }
    }

    void apply(TemplateNode& node, std::string text_style) const {
        TemplateNode styled;
        if (const TemplateNode* base = find("default", node.tag))
            add(*base, node, styled);
        add_named(take_attribute(node, "style").value_or(node.tag == "text" ? text_style : ""), node, styled);
        // A style's conditional attributes also land before the element's plain ones, so a plain
        // attribute on the element beats them.
        node.attributes.insert(node.attributes.begin(), styled.attributes.begin(), styled.attributes.end());

        // Read after the styles are worked in, so a style can supply it. It holds for the elements
        // below, not for this one.
        text_style = take_attribute(node, "text-style").value_or(text_style);
        for (TemplateNode& child : node.children)
            apply(child, text_style);
    }

private:
    // Falls back from the style for this tag to the one without a tag. The second call has an
    // empty tag, which ends the recursion.
    const TemplateNode* find(const std::string& name, const std::string& tag) const {
        const auto found = styles_.find({name, tag});
        return found != styles_.end() ? &found->second : tag.empty() ? nullptr : find(name, "");
    }

    void add_named(std::string_view names, const TemplateNode& user, TemplateNode& styled) const {
        for (const std::string& name : words(names)) {
            const TemplateNode* style = find(name, user.tag);
            if (!style)
                throw TemplateError(user.where, fmt::format("there is no style '{}' for <{}>", name, user.tag));
            add(*style, user, styled);
        }
    }

    void add(const TemplateNode& style, const TemplateNode& user, TemplateNode& styled) const {
        // The styles this one builds on go in first, so that its own attributes override theirs.
        // They are looked up by the tag of the element, not of the style.
        add_named(plain_attribute(style, "style").value_or(""), user, styled);
        for (const TemplateAttribute& attribute : style.attributes)
            styled.attributes.emplace_back(attribute).styled = true;
    }

    std::map<std::pair<std::string, std::string>, TemplateNode> styles_; ///< by name and tag
};

} // namespace

void apply_styles(TemplateNode& root) {
    service<Styles>().apply(root, "");
}

} // namespace engine
