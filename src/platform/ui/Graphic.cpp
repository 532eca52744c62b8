/*
 * Keeps the colour and pointer flag shared by UI graphics, and reports their creation, waking and
 * destruction to UiTree.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace platform {

Graphic::Graphic() { UiTree::NoteComponentsChanged(); }

Graphic::~Graphic() { UiTree::NoteComponentsChanged(); }

void Graphic::Awake() { UiTree::NoteComponentsChanged(); }

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Vec4 Graphic::EffectiveColor() const {
    Vec4 c = color_;
    // Worked out afresh on each call, as a group's alpha can change without raising this graphic's
    // revision.
    c.a *= CanvasGroup::EffectiveAlpha(GetSceneObject());
    return c;
}

void Graphic::ReadFields(FieldReader& f) {
    f.Read("Color", color_);
    f.Read("RaycastTarget", raycast_target_);
    // The reads above write the fields directly, bypassing Change, so the revision is raised here.
    Changed();
}

}  // namespace platform
