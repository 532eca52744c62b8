/*
 * Finds the front-most graphic under the pointer by walking object trees in reverse drawing order,
 * then drives one press at a time through its widget. Update handles a press or drag before a
 * release, so a tap that begins and ends within one frame still gives down, up and click. Between
 * frames the widget is held in pressed_ and fetched anew before each call.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {

// The canvas groups on one object decide for its subtree (see CanvasGroup).
bool RaycastsAllowedAt(const SceneObject& object, bool from_above) {
    bool allowed = from_above;
    for (const auto& c : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || !group->IsActiveAndEnabled()) continue;
        // A group that ignores its parents discards the answer so far: even with false from above,
        // its own true lets the subtree catch the pointer again. Otherwise one false is enough to
        // block.
        allowed = group->IgnoreParentGroups() ? group->BlocksRaycasts()
                                              : allowed && group->BlocksRaycasts();
    }
    return allowed;
}

Selectable* WidgetOf(const Graphic& graphic) {
    for (const SceneObject* o = &graphic.GetSceneObject(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* widget = dynamic_cast<Selectable*>(c.get());
            // A disabled widget is passed over and the search goes on upwards. One that is merely
            // not interactable is still returned, so a press on it does not fall to a widget
            // higher up.
            if (widget && widget->IsActiveAndEnabled()) return widget;
        }
    }
    return nullptr;
}

}  // namespace

Graphic* UiEventSystem::HitBelow(const SceneObject& object, const Vec2& point,
                                 bool raycasts_allowed) const {
    // An inactive object takes its whole subtree out of the search.
    if (!object.ActiveSelf()) return nullptr;
    raycasts_allowed = RaycastsAllowedAt(object, raycasts_allowed);
    // Front to back: the last child is drawn last, children after their parent.
    const auto& children = object.GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Graphic* hit = HitBelow((*it)->GetSceneObject(), point, raycasts_allowed)) return hit;
    }
    // Waits until the children have been searched, because a group further down may ignore its
    // parents and allow raycasts again.
    if (!raycasts_allowed) return nullptr;
    for (const auto& c : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        RectTransform* rect = graphic->GetRectTransform();
        if (rect && rect->Contains(point)) return graphic;
    }
    return nullptr;
}

UiHit UiEventSystem::Raycast(const Vec2& screen_point) const {
    Canvas::RootCanvasesFrontToBack(GetWorld(), canvases_);
    for (const Canvas* canvas : canvases_) {
        if (canvas->IsWorldSpace()) continue;  // labels in the world are not for the pointer
        const SceneObject& root = canvas->GetSceneObject();
        // The walk starts at the canvas itself, so groups on objects above it have to be asked
        // here.
        const bool allowed = !root.Parent() || CanvasGroup::AllowsRaycasts(*root.Parent());
        if (Graphic* hit = HitBelow(root, screen_point, allowed)) return {hit, WidgetOf(*hit)};
    }
    return {};
}

bool UiEventSystem::IsPointerOverUi() const {
    return Raycast(GetInput().PointerPosition()).Target != nullptr;
}

void UiEventSystem::Update() {
    const Input& input = GetInput();
    const Vec2 point = input.PointerPosition();
    if (input.PointerPressedThisFrame()) {
        const UiHit hit = Raycast(point);
        press_over_ui_ = hit.Target != nullptr;
        // A press on a widget that is not interactable leaves this empty, so the following drags
        // and release reach nobody.
        pressed_ = hit.Widget && hit.Widget->IsInteractable() ? hit.Widget : nullptr;
        if (Selectable* widget = pressed_.Get()) widget->OnPointerDown(point);
    } else if (input.PointerHeld()) {
        if (Selectable* widget = pressed_.Get()) widget->OnPointerDrag(point);
    }
    if (input.PointerReleasedThisFrame()) {
        Selectable* widget = pressed_.Get();
        // Emptied before the callbacks, so PressedWidget() already reports no press while they
        // run.
        pressed_.Reset();
        if (!widget) return;
        widget->OnPointerUp();
        // Both tests run after OnPointerUp and use the present state: a widget made
        // non-interactable during the hold gets its release but no click.
        if (Raycast(point).Widget == widget && widget->IsInteractable()) widget->OnPointerClick();
    }
}

}  // namespace platform
