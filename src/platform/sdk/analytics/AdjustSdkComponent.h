#pragma once
// The component the Adjust SDK lives on in a scene: it keeps its object across scene loads so
// the SDK's session goes on for the whole run.
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class AdjustSdkComponent : public Component {
public:
    void Awake() override { GetSceneObject().SetDontDestroyOnLoad(true); }
};

}  // namespace platform
