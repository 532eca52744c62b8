/*
 * Shows or hides the objects in ObjectList by two separate means, activation and scale. Awake
 * records the original scales, and the two Set methods choose both IsVisible and the active state.
 * LateUpdate then writes the scale that IsVisible calls for, replacing a scale given to a listed
 * object earlier in the frame. The key toggle in Update flips IsVisible alone and leaves
 * activation as it is.
 */
#include "ui/CObjectVisibilityController.h"

#include "platform/core/Input.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

using platform::KeyCode;
using platform::SceneObject;

void CObjectVisibilityController::ReadFields(platform::FieldReader& fields) {
    fields.Read("OverrideGamePlayVisibility", OverrideGamePlayVisibility);
    fields.Read("ProcessUserInput", ProcessUserInput);
    fields.Read("InitialVisibility", InitialVisibility);
    fields.Read("ObjectList", ObjectList);
}

void CObjectVisibilityController::Awake() {
    // The scales must be recorded before the first LateUpdate can shrink the objects; read after
    // ScaleToNothing they would be zero, and restoring them would show nothing.
    ObjectListInitialPositions.clear();
    for (const auto& ref : ObjectList) {
        if (const SceneObject* object = ref.Get()) {
            ObjectListInitialPositions.push_back(object->GetTransform().LocalScale());
        }
    }
    SetIsVisible(InitialVisibility);
}

void CObjectVisibilityController::SetIsVisible(bool val) {
    IsVisible = val;
    SetObjectsActive(val);
}

// With OverrideGamePlayVisibility set, a val of true leaves the objects active at zero scale. A
// val of false deactivates them with or without the override.
void CObjectVisibilityController::SetIsVisibleAtGamePlay(bool val) {
    // The override hides the group by scale only; the widgets stay active and keep working.
    IsVisible = val && !OverrideGamePlayVisibility;
    SetObjectsActive(val);
}

void CObjectVisibilityController::Update() {
    if (!ProcessUserInput) return;
    const platform::Input& input = GetInput();
    // O has to go down in this very frame while right Shift is held, so keeping both keys down
    // toggles once and not in every frame.
    if (!input.KeyHeld(KeyCode::RightShift) || !input.KeyPressedThisFrame(KeyCode::O)) return;
    IsVisible = !IsVisible;
    ApplyVisibilityScale();
}

void CObjectVisibilityController::LateUpdate() { ApplyVisibilityScale(); }

void CObjectVisibilityController::ApplyVisibilityScale() {
    if (IsVisible) {
        RestoreScales();
    } else {
        ScaleToNothing();
    }
}

void CObjectVisibilityController::ScaleToNothing() {
    for (const auto& ref : ObjectList) {
        if (SceneObject* object = ref.Get()) {
            object->GetTransform().SetLocalScale(platform::Vec3(0.0f));
        }
    }
}

void CObjectVisibilityController::RestoreScales() {
    // Scales are looked up by the widget's place in ObjectList; a widget that was missing at
    // creation has no recorded scale of its own, so the lookup stays inside the record.
    for (std::size_t i = 0; i < ObjectList.size(); ++i) {
        SceneObject* object = ObjectList[i].Get();
        if (!object || i >= ObjectListInitialPositions.size()) continue;
        object->GetTransform().SetLocalScale(ObjectListInitialPositions[i]);
    }
}

void CObjectVisibilityController::SetObjectsActive(bool active) {
    for (const auto& ref : ObjectList) {
        if (SceneObject* object = ref.Get()) object->SetActive(active);
    }
}
