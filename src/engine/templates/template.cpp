/*
 * Makes templates from built-in or given XML and keeps the set of active traits. load() keeps one
 * shared template for each path, whatever its case, while parse() makes a new one at each call.
 * Both expand the source and then style it.
 */
#include "engine/templates/template.hpp"

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/templates/expand.hpp"
#include "engine/templates/source.hpp"

#include <filesystem>
#include <map>
#include <set>

namespace engine {

namespace {

struct Traits {
    std::set<std::string, std::less<>> set;
};

struct LoadedTemplates {
    std::map<std::string, std::shared_ptr<const Template>> by_path;
};

// Styles come after expansion, so that they reach the elements it brings in. The name is the bare
// file name: "ui/shop.xml" and "ui/shop" both give "shop".
std::shared_ptr<const Template> make_template(const TemplateNode& source, std::string_view path) {
    TemplateNode root = expand(source);
    apply_styles(root);
    return std::make_shared<Template>(std::filesystem::path(path).stem().string(), std::move(root));
}

} // namespace

TemplateError::TemplateError(std::string_view where, std::string_view what)
    : std::runtime_error(fmt::format("template {}: {}", where, what)) {}

std::shared_ptr<const Template> Template::load(std::string_view path) {
    // This adds an empty entry for a new path. It stays empty when there is no source or when
    // making the template throws, so the next call tries again.
    auto& loaded = service<LoadedTemplates>().by_path[lower_case(path)];
    if (loaded)
        return loaded;
    if (const TemplateNode* source = find_source(path))
        loaded = make_template(*source, path);
    else
        log::missing("there is no template '{}'", path);
    return loaded;
}

std::shared_ptr<const Template> Template::parse(std::string_view xml, std::string_view path) {
    return make_template(read_source(xml, path), path);
}

// Gives null when there is no such template; a faulty one throws TemplateError.
Ref<SceneObject> instantiate(std::string_view path, SceneObject* parent) {
    const auto found = Template::load(path);
    return found ? found->instantiate(parent) : nullptr;
}

// Traits are not counted: one call with false undoes any number with true.
void set_trait(std::string_view trait, bool set) {
    if (set)
        service<Traits>().set.emplace(trait);
    else
        service<Traits>().set.erase(std::string(trait));
}

bool has_trait(std::string_view trait) {
    return service<Traits>().set.contains(trait);
}

} // namespace engine
