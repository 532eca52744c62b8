/*
 * Works out what the canvas groups on an object and above it amount to for that object. The three
 * static queries share one kind of upward walk over the parents: alphas are multiplied together,
 * while each of the two flags holds only if no group reached turns it off. With no enabled group
 * on the way the answers are 1, true and true.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

// Calls `visit` for every enabled group from `object` upwards, stopping after a group that
// ignores its parents or when `visit` returns false.
template <class Visit>
void ForEachGroupUp(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->IsActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            // Noted rather than acted on at once, so the other groups on the same object still
            // count.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

// NaN becomes 0 here, since one NaN factor would make the whole product in EffectiveAlpha NaN.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : Clamp01(alpha); }

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    // Returning the flag itself ends the walk at the first false, so a group further up cannot set
    // the answer back to true.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return allowed = g.interactable_; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return allowed = g.blocks_raycasts_; });
    return allowed;
}

CanvasGroup::CanvasGroup() { UiTree::NoteComponentsChanged(); }

CanvasGroup::~CanvasGroup() { UiTree::NoteComponentsChanged(); }

void CanvasGroup::Awake() { UiTree::NoteComponentsChanged(); }

void CanvasGroup::ReadFields(FieldReader& f) {
    f.ReadClamped("Alpha", alpha_, 0.0f, 1.0f);
    f.Read("Interactable", interactable_);
    f.Read("BlocksRaycasts", blocks_raycasts_);
    f.Read("IgnoreParentGroups", ignore_parent_groups_);
}

}  // namespace platform
