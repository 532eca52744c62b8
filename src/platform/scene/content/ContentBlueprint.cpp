/*
 * Rebuilds an object from its content entry: an ObjectBuilder makes it and collects problems in a
 * report, errors there destroy the result, and only an object without errors gets its references
 * resolved.
 */
#include "platform/scene/content/ContentBlueprint.h"

#include "platform/scene/content/ObjectBuilder.h"

namespace platform {

ContentBlueprint::ContentBlueprint(std::shared_ptr<const ContentDocument> document,
                                   const ContentJson& entry, JsonLocation where, std::string name,
                                   ContentLibrary& library, const ComponentRegistry& registry)
    : document_(std::move(document)),
      entry_(&entry),
      where_(std::move(where)),
      name_(std::move(name)),
      library_(&library),
      registry_(&registry) {}

SceneObject* ContentBlueprint::Build(World& world, SceneObject* parent) const {
    // Declared first, so it ends last: after the references are resolved or the failed object is
    // destroyed.
    World::AwakeSuspension suspension(world);
    ContentReport report;
    ObjectBuilder builder(world, *library_, *registry_, report);
    SceneObject* object = builder.Build(document_, *entry_, where_, parent, name_);
    if (!object) return nullptr;
    if (report.HasErrors()) {
        world.DestroyNow(*object);
        return nullptr;
    }
    // Errors reported from here on no longer discard the object.
    builder.References().ResolveAll(world, {}, *registry_, report);
    return object;
}

}  // namespace platform
