#pragma once
// What an object built from content remembers so that it can be built again (cloned): its entry
// in a content file. An entry that names a template rebuilds the template with the entry's
// overrides.
#include <memory>
#include <string>

#include "platform/scene/World.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"

namespace platform {

class ComponentRegistry;

// The library and the registry must outlive every object built from the blueprint.
class ContentBlueprint final : public Blueprint {
public:
    ContentBlueprint(std::shared_ptr<const ContentDocument> document, const ContentJson& entry,
                     JsonLocation where, std::string name, ContentLibrary& library,
                     const ComponentRegistry& registry);

    const std::string& BlueprintName() const override { return name_; }
    // Errors in the content give null (nothing stays built); a reference that does not resolve
    // is logged and left empty. Relative references resolve inside the new object, absolute
    // ones against the world as it is.
    SceneObject* Build(World& world, SceneObject* parent) const override;

private:
    std::shared_ptr<const ContentDocument> document_;  // keeps entry_ alive
    const ContentJson* entry_;
    JsonLocation where_;
    std::string name_;
    ContentLibrary* library_;
    const ComponentRegistry* registry_;
};

}  // namespace platform
