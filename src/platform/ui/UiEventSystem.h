#pragma once
// Turns the world's pointer into UI input. Each Update it hit-tests the overlay canvases front to
// back (a canvas with a higher sorting order first; within a canvas later siblings and children
// are in front of earlier ones and of their parents). The topmost graphic under the pointer that
// is a raycast target (active, enabled, not under a canvas group that stops raycasts) catches
// it; the widget it belongs to is the first enabled Selectable on that graphic's object or above
// it. A press goes to that widget if it is interactable, drags follow while the pointer is held,
// and the release clicks it when the pointer is still over the same widget. A graphic in front
// always hides what is behind it, widget or not. Use one event system per world.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Canvas;
class Graphic;
class Selectable;
class SceneObject;

struct UiHit {
    Graphic* Target = nullptr;     // the topmost graphic under the point
    Selectable* Widget = nullptr;  // the widget it belongs to, if any
};

class UiEventSystem : public Component {
public:
    UiHit Raycast(const Vec2& screen_point) const;
    // Whether a UI graphic is under the pointer's current (or last) position.
    bool IsPointerOverUi() const;
    // Whether the press that started the current (or last) touch landed on UI.
    bool PressStartedOverUi() const { return press_over_ui_; }
    // The widget holding the current press (empty when none).
    Ref<Selectable> PressedWidget() const { return pressed_; }

    void Update() override;

private:
    Graphic* HitBelow(const SceneObject& object, const Vec2& point, bool raycasts_allowed) const;

    Ref<Selectable> pressed_;
    bool press_over_ui_ = false;
    mutable std::vector<Canvas*> canvases_;  // scratch, kept to avoid allocating per query
};

}  // namespace platform
