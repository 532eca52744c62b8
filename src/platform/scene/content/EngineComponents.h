#pragma once
// The engine's own components under the names content files use for them ("BoxCollider").
namespace platform {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace platform
