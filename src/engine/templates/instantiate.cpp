/*
 * Turns a template's node tree into scene objects in two passes. The first makes each object,
 * attaches its behaviours and notes the fields that ask for it. The second binds those fields once
 * the whole tree exists, so a field can refer to an object written after its behaviour. Only then
 * are the top objects woken. A TemplateError in either pass switches off and destroys the top
 * objects made so far and goes on to the caller.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/clip.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/field.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"
#include "engine/templates/object_attributes.hpp"

#include <algorithm>

namespace engine {

namespace {

/// The controls that have a picture of their own.
constexpr std::array<std::string_view, 5> pictured_tags{"button", "toggle", "slider", "scroll", "input"};

/// "Class.field[2]", taken apart.
struct FieldName {
    // "Menu.rows[2]" gives the owner "Menu" and leaves "rows[2]". There the bracket is at 4 and
    // the size is 7, so one character, "2", is read as the index.
    explicit FieldName(std::string_view text) {
        const auto dot = text.find('.');
        if (dot != text.npos) {
            owner = text.substr(0, dot);
            text.remove_prefix(dot + 1);
        }
        const auto bracket = text.find('[');
        field = text.substr(0, bracket);
        if (bracket != text.npos)
            index = parse_number<unsigned short>(text.substr(bracket + 1, text.size() - bracket - 2));
    }

    std::string owner;
    std::string field;
    // Without brackets the index stays 0, so a plain name binds the first place of a field. An
    // empty index makes bind() throw.
    std::optional<unsigned short> index = 0;
};

// The typeid of the reference gives the behaviour's actual class, so an owner that names a base
// class does not match.
FieldBase* field_of(const Behaviour& behaviour, const FieldName& name) {
    const auto found = std::ranges::find(behaviour.fields(), name.field, &FieldBase::name);
    const bool right_class = name.owner.empty() || name.owner == type_name(typeid(behaviour));
    return found != behaviour.fields().end() && right_class ? *found : nullptr;
}

// The order counts, since behaviours are attached and configured in it. "image" comes first
// because Button looks for its Image while it is configured. A button with a layout and the
// behaviour "Shop" gives image, button, Layout, Shop.
std::vector<std::string> class_names(const TemplateNode& node, const Attributes& attributes) {
    std::vector<std::string> names;
    if (std::ranges::count(pictured_tags, node.tag) > 0)
        names.emplace_back("image");
    if (node.tag != "object")
        names.push_back(node.tag);
    if (attributes.has("layout"))
        names.emplace_back("Layout");
    if (attributes.has("motion"))
        names.emplace_back("Motion");
    std::ranges::move(attributes.words("behaviour"), std::back_inserter(names));
    return names;
}

/// Makes the objects of one template and binds their fields, without waking them.
class Builder {
public:
    // The object is recorded before it is built, so that instantiate() can destroy it when build()
    // throws halfway.
    void add(const TemplateNode& node, SceneObject& parent, std::string_view usual_name) {
        tops_.push_back(&parent.add_child({}));
        build(node, *tops_.back(), usual_name);
    }

    // Call it after the last add(). Faults are asked for only when every binding is done, since an
    // object anywhere in the template may fill a field.
    void bind_fields() const {
        for (const Binding& binding : bindings_)
            bind(binding);
        for (const auto& [behaviour, node] : behaviours_)
            for (const FieldBase* field : behaviour->fields())
                if (const std::string fault = field->fault(); !fault.empty())
                    throw TemplateError(node->where,
                                        fmt::format("{}.{} {}", type_name(typeid(*behaviour)), field->name(), fault));
    }

    const std::vector<SceneObject*>& tops() const { return tops_; }

private:
    // The node belongs to the template's own tree, which must outlive the builder. It is kept for
    // the place named in errors.
    struct Binding {
        std::string text;
        SceneObject* object;
        const TemplateNode* node;
    };

    // Without a name attribute the object takes the usual name, then its first field's name, then
    // its tag. The field "Menu.rows[2]" names it "rows".
    void build(const TemplateNode& node, SceneObject& object, std::string_view usual_name) {
        const Attributes attributes(node);
        const std::vector<std::string> fields = attributes.words("field");
        if (usual_name.empty())
            object.name = attributes.text("name", fields.empty() ? node.tag : FieldName(fields[0]).field);
        else
            object.name = attributes.text("name", usual_name);
        for (const std::string& field : fields)
            bindings_.push_back({field, &object, &node});
        configure_object(object, attributes);
        add_behaviours(node, object, attributes);
        // This has to follow everything that reads attributes, here configure_object() and each
        // behaviour's configure(). An attribute read later would be rejected as unknown.
        attributes.reject_unread();

        for (const TemplateNode& child : node.children)
            if (child.tag != "clip")
                build(child, object.add_child({}), {});
        add_clips(node, object);
    }

    void add_behaviours(const TemplateNode& node, SceneObject& object, const Attributes& attributes) {
        for (const std::string& name : class_names(node, attributes)) {
            const BehaviourClass* behaviour_class = find_behaviour_class(name);
            if (!behaviour_class)
                throw TemplateError(node.where, fmt::format("'{}' is no tag, part or registered behaviour", name));
            Behaviour& behaviour = object.attach(behaviour_class->make());
            behaviour.configure(attributes);
            behaviours_.emplace_back(&behaviour, &node);
        }
    }

    static void add_clips(const TemplateNode& node, SceneObject& object) {
        for (const TemplateNode& child : node.children) {
            if (child.tag != "clip")
                continue;
            // All clips of an object share one Animator, made at the first clip unless a behaviour
            // attribute has already brought one.
            if (!object.get<Animator>())
                object.attach(std::make_unique<Animator>());
            object.need<Animator>().add(Clip::read(child));
        }
    }

    // The nearest match wins: first the object itself, then its ancestors up to the top object of
    // the template. Only a name with an owner is then sought in the whole template, in the order
    // the behaviours were made, so "Menu.rows" can be in another branch but "rows" cannot.
    FieldBase* find_field(const FieldName& name, const SceneObject* from) const {
        for (bool inside = true; inside; from = from->parent()) {
            for (const auto& behaviour : from->behaviours())
                if (FieldBase* field = field_of(*behaviour, name))
                    return field;
            // The top object is still searched, but not its parent, so a template does not bind
            // fields of the scene it is put into.
            inside = std::ranges::count(tops_, from) == 0;
        }
        if (!name.owner.empty())
            for (const auto& [behaviour, node] : behaviours_)
                if (FieldBase* field = field_of(*behaviour, name))
                    return field;
        return nullptr;
    }

    void bind(const Binding& binding) const {
        const FieldName name(binding.text);
        FieldBase* field = find_field(name, binding.object);
        if (!field || !name.index)
            throw TemplateError(binding.node->where, fmt::format("no behaviour here has the field '{}'", binding.text));
        field->bind(*name.index, binding.object);
    }

    std::vector<SceneObject*> tops_;
    std::vector<Binding> bindings_;
    std::vector<std::pair<Behaviour*, const TemplateNode*>> behaviours_;
};

} // namespace

Ref<SceneObject> Template::instantiate(SceneObject* parent) const {
    SceneObject& holder = parent ? *parent : world().root();
    Builder builder;
    try {
        if (root_.tag != "scene")
            builder.add(root_, holder, name_);
        else
            for (const TemplateNode& top : root_.children)
                builder.add(top, holder, {});
        builder.bind_fields();
    } catch (const TemplateError&) {
        for (SceneObject* unfinished : builder.tops()) {
            unfinished->set_active(false);
            unfinished->destroy();
        }
        throw;
    }
    // No object is woken before all the tops are bound, so waking code can use fields that point
    // to any of them.
    for (SceneObject* top : builder.tops())
        top->wake();
    return builder.tops().empty() ? nullptr : builder.tops().front();
}

} // namespace engine
