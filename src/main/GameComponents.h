#pragma once
// The game's components, registered by the names content files use for them, and the actions
// that content binds to buttons.
namespace platform {
class ComponentRegistry;
}

void RegisterGameComponents(platform::ComponentRegistry& registry);
// Button actions such as "CAppBase.OnNextLevelClicked". Registering twice is harmless.
void RegisterGameActions();
