/*
 * Creates scene objects from JSON entries by recursion through Build. An entry that names a
 * template first builds the template's document and then lays its own fields over the result; any
 * other entry starts from a fresh object. ApplyEntry sets properties, components, children and
 * last the active flag, and AddChildren calls Build again for each child. The template chain and
 * the depth counter are shared by the whole recursion and restored on the way out. References
 * gather in one queue, which the caller resolves after building. A bad part is reported and
 * skipped while the rest goes on.
 */
#include "platform/scene/content/ObjectBuilder.h"

#include <algorithm>
#include <map>

#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentBlueprint.h"
#include "platform/scene/content/JsonFieldReader.h"

namespace platform {

ObjectBuilder::ObjectBuilder(World& world, ContentLibrary& library,
                             const ComponentRegistry& registry, ContentReport& report)
    : world_(world), library_(library), registry_(registry), report_(report) {}

SceneObject* ObjectBuilder::Build(const std::shared_ptr<const ContentDocument>& document,
                                  const ContentJson& entry, const JsonLocation& where,
                                  SceneObject* parent, const std::string& default_name) {
    if (!entry.is_object()) {
        report_.Error(where, "expected an object entry, got " + DescribeJson(entry));
        return nullptr;
    }
    auto template_name = entry.find("template");
    const bool from_template = template_name != entry.end() && !template_name->is_null();
    // A null "template" counts as none. With a template, default_name goes unused, as the object
    // starts under the name its template gave it.
    SceneObject* object = from_template
                              ? BuildTemplate(*template_name, where.Key("template"), parent)
                              : &world_.CreateObject(default_name, parent);
    // A failed template ends the whole entry: its components and children are not built on a
    // substitute object.
    if (!object) return nullptr;
    ApplyEntry(*object, document, entry, where, from_template);
    // Comes after ApplyEntry so that the object's final name is passed on. A templated object gets
    // here twice, first for the template's own entry and then for the entry that uses it, so the
    // outer one is set last.
    object->SetBlueprint(std::make_shared<ContentBlueprint>(document, entry, where, object->Name(),
                                                            library_, registry_));
    return object;
}

SceneObject* ObjectBuilder::BuildTemplate(const ContentJson& name, const JsonLocation& where,
                                          SceneObject* parent) {
    if (!name.is_string()) {
        report_.Error(where, "expected a template name, got " + DescribeJson(name));
        return nullptr;
    }
    const std::string text = name.get<std::string>();
    // Only templates still under construction are in the chain, so using one twice side by side is
    // fine. If "a" contains "b" and "b" contains "a", the message shows a -> b -> a.
    if (std::find(template_chain_.begin(), template_chain_.end(), text) != template_chain_.end()) {
        std::string chain;
        for (const std::string& t : template_chain_) chain += t + " -> ";
        report_.Error(where, "template '" + text + "' contains itself (" + chain + text + ")");
        return nullptr;
    }
    std::string error;
    auto document = library_.Load("templates", text, error);
    if (!document) {
        report_.Error(where, "template '" + text + "': " + error);
        return nullptr;
    }
    // Pushed before Build, because the check above runs again inside that recursion. Both this and
    // the context must be popped even when Build returns null, or later siblings would be refused
    // as cycles and reported in the wrong place.
    template_chain_.push_back(text);
    report_.PushContext("template used at " + where.Describe());
    // The template's root is an ordinary entry, so it may itself name another template.
    SceneObject* object =
        Build(document, document->Root, {document->DisplayPath, ""}, parent, document->Name);
    report_.PopContext();
    template_chain_.pop_back();
    return object;
}

void ObjectBuilder::ApplyEntry(SceneObject& object,
                               const std::shared_ptr<const ContentDocument>& document,
                               const ContentJson& entry, const JsonLocation& where,
                               bool over_template) {
    // This reader gets no reference queue, as the properties read here hold no references.
    JsonFieldReader properties(entry, where, report_);
    // These keys are taken from the entry directly and not through the reader, which would
    // otherwise warn about them.
    for (const char* handled : {"template", "components", "children"}) {
        properties.MarkRead(handled);
    }
    // Here and below, the current value is read first and written back after Read. A field the
    // entry lacks therefore keeps what the template or the new object had.
    std::string text = object.Name();
    properties.Read("name", text);
    if (text.empty() || text.find('/') != std::string::npos) {
        // Paths and lookups by name could never reach it.
        report_.Error(where.Key("name"),
                      "an object name may be neither empty nor hold '/', got \"" + text + "\"");
    } else {
        // A rejected name does not get this far, and the object keeps the one it had.
        object.SetName(text);
    }
    text = object.Tag();
    properties.Read("tag", text);
    object.SetTag(text);

    // The entry's values replace the template's and are not combined with them: scale [3,3,3] over
    // a template's [2,2,2] gives [3,3,3].
    Transform& transform = object.GetTransform();
    Vec3 position = transform.LocalPosition();
    properties.Read("position", position);
    transform.SetLocalPosition(position);
    Quat rotation = transform.LocalRotation();
    properties.Read("rotation", rotation);
    transform.SetLocalRotation(rotation);
    Vec3 scale = transform.LocalScale();
    properties.Read("scale", scale);
    transform.SetLocalScale(scale);

    // Asked first because keep starts as false and not as the object's current setting; without
    // the test, an entry that says nothing would switch off a template's flag.
    if (properties.Has("dontDestroyOnLoad")) {
        bool keep = false;
        properties.Read("dontDestroyOnLoad", keep);
        object.SetDontDestroyOnLoad(keep);
        if (keep && object.Parent()) {
            report_.Warning(where.Key("dontDestroyOnLoad"),
                            "only a root object survives scene loads (this one has a parent)");
        }
    }
    if (auto components = entry.find("components"); components != entry.end()) {
        AddComponents(object, *components, where.Key("components"), over_template);
    }
    if (auto children = entry.find("children"); children != entry.end()) {
        // Unlike components, children are not matched with those the template made; they are added
        // next to them.
        AddChildren(object, document, *children, where.Key("children"));
    }
    // Left until the end so that the components and children are in place when the flag is set.
    bool active = object.ActiveSelf();
    properties.Read("active", active);
    object.SetActive(active);
    properties.WarnUnread();
}

void ObjectBuilder::AddComponents(SceneObject& object, const ContentJson& components,
                                  const JsonLocation& where, bool over_template) {
    // Over a template, the k-th entry of a type reads again into the k-th component of that type
    // the template made; the rest are added.
    std::map<std::string, std::vector<Component*>> existing;
    // Collected before anything is added, so a component added by this entry is never taken for
    // one of the template's. Without a template the map stays empty and each entry adds a
    // component.
    if (over_template) {
        for (const auto& c : object.Components()) existing[registry_.NameOf(*c)].push_back(c.get());
    }
    std::map<std::string, std::size_t> used;
    auto one = [&](const std::string& type, const ContentJson& fields, const JsonLocation& at,
                   bool array_form) {
        Component* target = nullptr;
        if (auto found = existing.find(type); found != existing.end()) {
            // With two "BoxCollider" from the template and three in the entry, k runs 0, 1, 2: the
            // first two are read into again and the third is added.
            const std::size_t k = used[type]++;
            if (k < found->second.size()) target = found->second[k];
        }
        ReadComponent(object, type, fields, at, array_form, target);
    };
    // Keys are unique in an object, so this form gives one component per type; several of a type
    // need the array form.
    if (components.is_object()) {
        for (auto it = components.begin(); it != components.end(); ++it) {
            one(it.key(), it.value(), where.Key(it.key()), false);
        }
    } else if (components.is_array()) {
        for (std::size_t i = 0; i < components.size(); ++i) {
            const ContentJson& element = components[i];
            auto type = element.is_object() ? element.find("type") : element.end();
            if (!element.is_object() || type == element.end() || !type->is_string()) {
                report_.Error(where.Index(i), "expected an object with a \"type\" name, got " +
                                                  DescribeJson(element));
                continue;
            }
            // The whole element is passed as the fields, "type" included, and the flag has
            // ReadComponent mark that key as read.
            one(type->get<std::string>(), element, where.Index(i), true);
        }
    } else if (!components.is_null()) {
        report_.Error(where,
                      "expected an object of components by type name, or an array of "
                      "{\"type\": ...} objects, got " +
                          DescribeJson(components));
    }
}

void ObjectBuilder::ReadComponent(SceneObject& object, const std::string& type,
                                  const ContentJson& fields, const JsonLocation& where,
                                  bool array_form, Component* existing) {
    // The reader keeps a reference to its fields, so null needs a real empty object that outlives
    // it. A null value still makes the component, with its defaults.
    static const ContentJson NoFields = ContentJson::object();
    if (!fields.is_object() && !fields.is_null()) {
        report_.Error(where, "expected an object of fields, got " + DescribeJson(fields));
        return;
    }
    Component* component = existing;
    if (!component) {
        std::unique_ptr<Component> made = registry_.Create(type);
        if (!made) {
            report_.Error(array_form ? where.Key("type") : where,
                          "unknown component type '" + type + "'");
            return;
        }
        // Added before its fields are read, so the component stays on the object even if reading
        // fails.
        component = &object.AddComponent(std::move(made));
    }
    // The component's address is the owner key. Reading into a template's component again gives
    // the same key, which lets the reader drop the references the template queued for that field.
    JsonFieldReader reader(fields.is_null() ? NoFields : fields, where, report_, &references_,
                           {&object, component, ""});
    if (array_form) reader.MarkRead("type");
    // An exception from one component becomes an error in the report, and the other components and
    // children are still built. Fields read before the throw keep their new values.
    try {
        component->ReadFields(reader);
    } catch (const std::exception& e) {
        report_.Error(where, std::string("reading the fields failed: ") + e.what());
    }
    reader.WarnUnread();
}

void ObjectBuilder::AddChildren(SceneObject& object,
                                const std::shared_ptr<const ContentDocument>& document,
                                const ContentJson& children, const JsonLocation& where) {
    if (children.is_null()) return;
    if (!children.is_array()) {
        report_.Error(where, "expected an array of object entries, got " + DescribeJson(children));
        return;
    }
    // The first object is at depth 0, so objects down to level 64 are built and only the children
    // of a level 64 object are refused. An empty array there is no error.
    if (depth_ == MaxObjectDepth && !children.empty()) {
        report_.Error(where, "objects nested deeper than " + std::to_string(MaxObjectDepth) +
                                 " (children within children, templates' included)");
        return;
    }
    ++depth_;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The result can be ignored: a child that failed has been reported already, and its
        // siblings are still built.
        Build(document, children[i], where.Index(i), &object);
    }
    --depth_;
}

}  // namespace platform
