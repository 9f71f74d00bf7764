/*
 * Builds a new tree from a template source by recursion, leaving the source as it was. add() fills
 * in the variables, drops elements whose condition fails, and passes repeats, slots, parts and
 * includes to their own methods, which lead back to it. A Scope goes down with each call and
 * decides which file's parts, which variables and which slotted children are visible. Attributes
 * of a part's or include's user are merged in last, once the element has been expanded.
 */
#include "engine/templates/expand.hpp"

#include "engine/core/services.hpp"
#include "engine/core/strings.hpp"
#include "engine/templates/expression.hpp"
#include "engine/templates/source.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

namespace {

// Only parts and includes add to the depth; plain elements and repeats may nest without counting.
constexpr int deepest_nesting = 40;

// Points into source trees that it does not own. The file goes with the definition because a
// part's body is expanded with the parts its own file can see, not those of its user.
struct Part {
    const TemplateNode* definition = nullptr;
    const TemplateNode* file = nullptr;
};
using Parts = std::map<std::string, Part, std::less<>>;
using Nodes = std::vector<TemplateNode>;

const TemplateNode& source_named_by(const TemplateNode& node) {
    const std::string path = plain_attribute(node, "src").value_or("");
    if (const TemplateNode* source = find_source(path))
        return *source;
    throw TemplateError(node.where, fmt::format("there is no template '{}'", path));
}

/// The parts that a file defines or imports. What an imported file imports stays its own affair.
void gather_parts(const TemplateNode& node, const TemplateNode& file, bool with_imports, Parts& parts) {
    if (node.tag == "part") {
        // A later part of the same name replaces an earlier one, whether defined or imported. The
        // body of a part is not searched for further parts.
        parts[plain_attribute(node, "name").value_or("")] = {&node, &file};
    } else if (node.tag == "import" && with_imports) {
        const TemplateNode& imported = source_named_by(node);
        // Passing false also keeps two files that import each other from sending this round in a
        // circle.
        gather_parts(imported, imported, false, parts);
    } else {
        for (const TemplateNode& child : node.children)
            gather_parts(child, file, with_imports, parts);
    }
}

// Parts that every file can use without an import. find_part() looks here last, so a file's own or
// imported part of the same name hides one of these.
struct KitParts {
    KitParts() {
        for (const TemplateNode* file : sources_in("Kit/parts/"))
            gather_parts(*file, *file, false, parts);
    }
    Parts parts;
};

/// What an element can see of its surroundings.
struct Scope {
    const TemplateNode* file = nullptr;
    Variables variables;
    // Null outside a part. Otherwise it points at a local of use_part(), which stays alive until
    // the part's element is done.
    Nodes* slotted = nullptr; ///< the children of the part's user that no slot has taken yet
    int depth = 0;
};

/// The user's attributes win, but for the lists, which add up.
void merge_into(TemplateNode& element, TemplateNode user) {
    // Taken off both sides and joined, the user's words first: "a" from the user and "b" on the
    // element give "a b".
    for (const char* list : {"behaviour", "field"})
        if (const auto added = take_attribute(user, list))
            element.attributes.push_back({list, *added + ' ' + take_attribute(element, list).value_or("")});
    // Appended after the element's own, because Attributes::find() lets the last match win.
    std::ranges::move(user.attributes, std::back_inserter(element.attributes));
    // Later errors then point at the place of use rather than into the part.
    element.where = user.where;
}

// With params "size=3 label", size falls back to 3 and label must be given. Arguments are taken
// off the user, so that merge_into() does not put them on the element as well.
Variables take_arguments(const TemplateNode& part, TemplateNode& user) {
    Variables arguments;
    for (const std::string& parameter : words(plain_attribute(part, "params").value_or(""))) {
        const auto equals = parameter.find('=');
        const std::string name = parameter.substr(0, equals);
        const auto given = take_attribute(user, name);
        if (!given && equals == parameter.npos)
            throw TemplateError(user.where, fmt::format("<{}> needs '{}'", user.tag, name));
        arguments[name] = given ? *given : parameter.substr(equals + 1);
    }
    return arguments;
}

class Expander {
public:
    // The file starts with no variables and no slotted children, so an include sees nothing of its
    // includer; only the depth carries on.
    TemplateNode file(const TemplateNode& source, int depth) { return only(source, {&source, {}, nullptr, depth}); }

private:
    // Fails when a condition removes the element or a repeat yields none or several.
    TemplateNode only(const TemplateNode& node, const Scope& scope) {
        Nodes expanded;
        add(node, scope, expanded);
        if (expanded.size() != 1)
            throw TemplateError(node.where, "exactly one element belongs here");
        return std::move(expanded.front());
    }

    void add_children(const TemplateNode& node, const Scope& scope, Nodes& out) {
        for (const TemplateNode& child : node.children)
            add(child, scope, out);
    }

    void add(const TemplateNode& source, const Scope& scope, Nodes& out) {
        if (source.tag == "part" || source.tag == "import")
            return;
        if (scope.depth > deepest_nesting)
            throw TemplateError(source.where, "a part or an include contains itself");
        // Copies the attributes but not the children; those are expanded from the source further
        // down, in the scope that applies to them.
        TemplateNode node = with_values(source, scope.variables);
        // Tested before the children are expanded, so nothing inside a dropped element can fail,
        // and a part may use itself as long as a condition ends it in time.
        const auto condition = take_attribute(node, "if");
        if (condition && (condition->empty() || *condition == "0" || *condition == "false"))
            return;
        if (node.tag == "repeat")
            return add_repeats(source, node, scope, out);
        if (node.tag == "slot")
            return fill_slot(node, scope, out);
        // Done before the part is entered, so these children see the variables of the place where
        // they are written, not the part's parameters.
        add_children(source, scope, node.children);
        if (const Part* part = find_part(node.tag, *scope.file))
            return out.push_back(use_part(*part, std::move(node), scope.depth + 1));
        // Comes after the part lookup, so that an empty value still reaches a part as a given
        // argument instead of its default.
        std::erase_if(node.attributes, [](const TemplateAttribute& attribute) { return attribute.value.empty(); });
        out.push_back(node.tag == "include" ? include(std::move(node), scope.depth + 1) : std::move(node));
    }

    static TemplateNode with_values(const TemplateNode& source, const Variables& variables) {
        TemplateNode node{source.tag, source.where, source.attributes};
        try {
            for (TemplateAttribute& attribute : node.attributes)
                attribute.value = substitute(attribute.value, variables);
        } catch (const std::invalid_argument& fault) {
            throw TemplateError(source.where, fault.what());
        }
        return node;
    }

    // The scope is a copy, so the loop's variables are gone for the elements after the repeat.
    void add_repeats(const TemplateNode& source, const TemplateNode& repeat, Scope scope, Nodes& out) {
        std::vector<std::string> values = words(plain_attribute(repeat, "each").value_or(""));
        const auto count = parse_number<int>(plain_attribute(repeat, "count").value_or("0"));
        if (!count)
            throw TemplateError(repeat.where, "'count' takes a whole number");
        // Counted values follow the listed ones: each "a b" with count 2 runs over a, b, 0, 1,
        // while the index goes from 0 to 3. A negative count adds nothing.
        for (int i = 0; i < *count; ++i)
            values.push_back(std::to_string(i));
        for (std::size_t i = 0; i < values.size(); ++i) {
            scope.variables[plain_attribute(repeat, "var").value_or("i")] = values[i];
            if (const auto index = plain_attribute(repeat, "index"))
                scope.variables[*index] = std::to_string(i);
            add_children(source, scope, out);
        }
    }

    static void fill_slot(const TemplateNode& slot, const Scope& scope, Nodes& out) {
        if (!scope.slotted)
            throw TemplateError(slot.where, "a slot belongs in a part");
        Nodes others;
        for (TemplateNode& child : *scope.slotted) {
            // Both sides may be absent, so a slot without a name takes the children that name no
            // slot.
            const bool belongs = plain_attribute(child, "slot") == plain_attribute(slot, "name");
            if (belongs)
                take_attribute(child, "slot");
            (belongs ? out : others).push_back(std::move(child));
        }
        *scope.slotted = std::move(others);
    }

    /// Children that no slot takes go to the end of the part's element.
    TemplateNode use_part(const Part& part, TemplateNode user, int depth) {
        if (part.definition->children.size() != 1)
            throw TemplateError(part.definition->where, "a part holds exactly one element");
        Nodes slotted = std::move(user.children);
        TemplateNode element =
            only(part.definition->children[0], {part.file, take_arguments(*part.definition, user), &slotted, depth});
        std::ranges::move(slotted, std::back_inserter(element.children));
        // An empty value from the user thus leaves the part's own attribute in force instead of
        // overriding it with nothing.
        std::erase_if(user.attributes, [](const TemplateAttribute& attribute) { return attribute.value.empty(); });
        merge_into(element, std::move(user));
        return element;
    }

    TemplateNode include(TemplateNode user, int depth) {
        TemplateNode element = file(source_named_by(user), depth);
        // Removed so that the path does not end up on the included element.
        take_attribute(user, "src");
        std::ranges::move(user.children, std::back_inserter(element.children));
        merge_into(element, std::move(user));
        return element;
    }

    const Part* find_part(std::string_view tag, const TemplateNode& source) {
        // Each file's parts are gathered the first time it is asked about. A map keeps its entries
        // in place as others are added, so a Part handed out stays valid while nested files are
        // read.
        const auto [own, unread] = parts_by_file_.try_emplace(&source);
        if (unread)
            gather_parts(source, source, true, own->second);
        for (const Parts* parts : {&own->second, &service<KitParts>().parts})
            if (const auto found = parts->find(tag); found != parts->end())
                return &found->second;
        return nullptr;
    }

    std::map<const TemplateNode*, Parts> parts_by_file_;
};

} // namespace

TemplateNode expand(const TemplateNode& source) {
    return Expander().file(source, 0);
}

} // namespace engine
