#include "main/GameComponents.h"

#include "app/subjects/CSubjectCreator.h"
#include "foundation/CObjectPoolingSystem.h"
#include "platform/scene/content/ComponentRegistry.h"

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    // Foundation
    registry.Register<CObjectPoolingSystem>("CObjectPoolingSystem");
    // Application
    registry.Register<CSubjectCreator>("CSubjectCreator");
}
