/*
 * Parses XML into template nodes and keeps the built-in ones, so that each file is parsed once.
 * find_source() looks in the shared store first and reads the file only on a miss; sources_in()
 * goes through it and so fills the same store. Errors and nodes carry a "file:line" text, worked
 * out from byte offsets.
 */
#include "engine/templates/source.hpp"

#include "engine/core/strings.hpp"
#include "engine/package/resources.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr std::string_view extension = ".xml";

struct Sources {
    // Keyed by the path in lower case, without the extension. A map does not move its entries, so
    // the pointers that find_source() gives out stay good when more are added.
    std::map<std::string, TemplateNode> by_path;
};

// It keeps only a view of the file name, which must outlive it.
class Reader {
public:
    Reader(std::string_view xml, std::string_view file_name) : file_name_(file_name) {
        for (auto end = xml.find('\n'); end != xml.npos; end = xml.find('\n', end + 1))
            line_ends_.push_back(static_cast<std::ptrdiff_t>(end));
    }

    std::string where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", file_name_, std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin() + 1);
    }

    TemplateNode read(const pugi::xml_node& element) const {
        TemplateNode node{element.name(), where(element.offset_debug())};
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            // "pad:at" gives the name "at" and the trait "pad"; a plain "at" has an empty trait.
            const std::vector<std::string> name = split(attribute.name(), ':');
            node.attributes.push_back({name.back(), attribute.value(), name.size() > 1 ? name.front() : ""});
        }
        // As the later of two equal names wins, a conditional attribute beats a plain one wherever
        // it was written. The partition is stable, so that order still decides within each kind.
        std::stable_partition(node.attributes.begin(), node.attributes.end(),
                              [](const auto& attribute) { return attribute.trait.empty(); });
        for (const pugi::xml_node& child : element.children()) {
            // By default pugixml drops comments and text that is only blanks, so what stops here
            // is real text.
            if (child.type() != pugi::node_element)
                throw TemplateError(node.where, "words belong in an attribute, not between tags");
            node.children.push_back(read(child));
        }
        return node;
    }

private:
    std::string_view file_name_;
    std::vector<std::ptrdiff_t> line_ends_;
};

} // namespace

TemplateNode read_source(std::string_view xml, std::string_view file_name) {
    // Made before parsing, so that a syntax error can be given its line too.
    const Reader reader(xml, file_name);
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw TemplateError(reader.where(parsed.offset), fmt::format("bad XML: {}", parsed.description()));
    return reader.read(document.document_element());
}

const TemplateNode* find_source(std::string_view path) {
    auto& known = service<Sources>().by_path;
    const std::string key = lower_case(path);
    if (const auto found = known.find(key); found != known.end())
        return &found->second;
    const std::string file_name = std::string(path).append(extension);
    const auto xml = resources().read(file_name);
    // A missing file is not remembered, so the next call looks for it again.
    return xml ? &known.emplace(key, read_source(*xml, file_name)).first->second : nullptr;
}

std::vector<const TemplateNode*> sources_in(std::string_view folder) {
    std::vector<const TemplateNode*> sources;
    // The extension is cut off because find_source() adds it again.
    for (const std::string& file : resources().list(folder))
        if (file.ends_with(extension))
            sources.push_back(find_source(file.substr(0, file.size() - extension.size())));
    return sources;
}

std::optional<std::string> plain_attribute(const TemplateNode& node, std::string_view name) {
    std::optional<std::string> value;
    for (const TemplateAttribute& attribute : node.attributes)
        if (attribute.name == name && attribute.trait.empty())
            value = attribute.value;
    return value;
}

std::optional<std::string> take_attribute(TemplateNode& node, std::string_view name) {
    auto value = plain_attribute(node, name);
    // Removes every plain attribute of that name, not just the last one, which gave the value.
    // Conditional ones stay.
    std::erase_if(node.attributes,
                  [&](const auto& attribute) { return attribute.name == name && attribute.trait.empty(); });
    return value;
}

} // namespace engine
