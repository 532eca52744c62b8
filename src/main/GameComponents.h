#pragma once
// The game's components, registered by the names content files use for them.
namespace platform {
class ComponentRegistry;
}

void RegisterGameComponents(platform::ComponentRegistry& registry);
