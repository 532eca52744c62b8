#include "platform/scene/content/EngineComponents.h"

#include "platform/camera/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/content/ComponentRegistry.h"

namespace platform {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<RigidBody>("RigidBody");
    registry.Register<Camera>("Camera");
}

}  // namespace platform
