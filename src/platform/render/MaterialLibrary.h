#pragma once
// The materials content can name: one shared instance per name, filled by the content loader
// before scenes are built. Components that take a material from their fields look it up here.
#include <memory>

#include "platform/render/Material.h"
#include "platform/scene/NamedLibrary.h"

namespace platform {

class MaterialLibrary : public NamedLibrary<std::shared_ptr<Material>> {
public:
    MaterialLibrary() : NamedLibrary("MaterialLibrary", "material", "material") {}
    // The process-wide library.
    static MaterialLibrary& Shared();
};

}  // namespace platform
