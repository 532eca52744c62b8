#pragma once
// Settings for a whole UI subtree: an alpha that multiplies into every graphic below, whether the
// widgets below take input (Interactable) and whether its graphics catch the pointer at all
// (BlocksRaycasts). Groups nest: values combine with the groups above unless IgnoreParentGroups.
#include "platform/scene/Component.h"

namespace platform {

class SceneObject;

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocks_raycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocks_raycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignore_parent_groups_; }
    void SetIgnoreParentGroups(bool ignore) { ignore_parent_groups_ = ignore; }

    // What the enabled groups on `object` and above it say for that object.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

    CanvasGroup();
    ~CanvasGroup() override;
    void Awake() override;
    // Fields: "Alpha", "Interactable", "BlocksRaycasts", "IgnoreParentGroups".
    void ReadFields(FieldReader& fields) override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocks_raycasts_ = true;
    bool ignore_parent_groups_ = false;
};

}  // namespace platform
