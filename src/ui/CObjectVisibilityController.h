#pragma once
// A group of widgets shown or hidden together. "Hidden during play" means scaled to nothing
// while still active, so a developer can toggle the group (right Shift + O) without disturbing
// what the widgets do.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CObjectVisibilityController : public platform::Component {
public:
    // Per scene.
    bool OverrideGamePlayVisibility = false;  // counts as hidden during play even when shown
    bool ProcessUserInput = true;             // the developer key toggle
    bool InitialVisibility = true;
    std::vector<platform::Ref<platform::SceneObject>> ObjectList;

    // The widgets' local scales at creation, in ObjectList order (absent entries skipped).
    std::vector<platform::Vec3> ObjectListInitialPositions;
    bool IsVisible = true;

    void SetIsVisible(bool val);
    void SetIsVisibleAtGamePlay(bool val);

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Recorded scales when visible, none otherwise.
    void ApplyVisibilityScale();
    void ScaleToNothing();
    void RestoreScales();
    void SetObjectsActive(bool active);
};
