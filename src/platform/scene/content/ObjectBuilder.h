#pragma once
// Builds scene objects from object entries of content files (see docs/content-format.md):
// properties, components, children and templates. References are only queued here; the
// caller resolves them once everything it builds exists.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"
#include "platform/scene/content/ReferenceQueue.h"

namespace platform {

class Component;
class ComponentRegistry;
class SceneObject;
class World;

class ObjectBuilder {
public:
    // How far below the object being built its children may nest, templates' children
    // included; deeper content is an error, so building never runs out of stack.
    static constexpr std::size_t MaxObjectDepth = 64;

    ObjectBuilder(World& world, ContentLibrary& library, const ComponentRegistry& registry,
                  ContentReport& report);

    // Builds `entry` (and its children) under `parent`. Null when nothing could be built;
    // otherwise the object, even when parts of it had problems (those are in the report).
    SceneObject* Build(const std::shared_ptr<const ContentDocument>& document,
                       const ContentJson& entry, const JsonLocation& where, SceneObject* parent,
                       const std::string& default_name = "Object");
    ReferenceQueue& References() { return references_; }

private:
    SceneObject* BuildTemplate(const ContentJson& name, const JsonLocation& where,
                               SceneObject* parent);
    void ApplyEntry(SceneObject& object, const std::shared_ptr<const ContentDocument>& document,
                    const ContentJson& entry, const JsonLocation& where, bool over_template);
    void AddComponents(SceneObject& object, const ContentJson& components,
                       const JsonLocation& where, bool over_template);
    void ReadComponent(SceneObject& object, const std::string& type, const ContentJson& fields,
                       const JsonLocation& where, bool array_form, Component* existing);
    void AddChildren(SceneObject& object, const std::shared_ptr<const ContentDocument>& document,
                     const ContentJson& children, const JsonLocation& where);

    World& world_;
    ContentLibrary& library_;
    const ComponentRegistry& registry_;
    ContentReport& report_;
    ReferenceQueue references_;
    std::vector<std::string> template_chain_;  // templates being built, to catch cycles
    std::size_t depth_ = 0;                    // levels below the first object built
};

}  // namespace platform
