#pragma once
// An overlay canvas: the root of a UI tree drawn over the 3D view. It lays its tree out in
// reference-resolution units (1080 x 1920, portrait) scaled to the real screen. The scale factor
// blends the width ratio and the height ratio geometrically: MatchWidthOrHeight 0 follows the
// width, 1 the height, and the default 0.5 sits between, so a taller or wider phone neither
// crops nor shrinks the layout much. The canvas object stands at the screen centre with that
// scale, so the world position of every UI element is its position in screen pixels.
//
// A world-space canvas is a label in the 3D world instead (a count over the runner's head): its
// object stands in the scene, its rect is its own size in canvas units, and the object's scale
// says how many metres a unit is. It is drawn facing the screen at the point where the main
// camera sees the canvas's origin, as large as the world would show it there, over the 3D view
// and behind every overlay canvas; nothing hidden behind the camera is drawn, and the pointer
// does not hit it.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiTree.h"

namespace platform {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    CanvasRenderMode RenderMode() const { return render_mode_; }
    // The rects below follow at the next layout sync.
    void SetRenderMode(CanvasRenderMode mode);
    bool IsWorldSpace() const { return render_mode_ == CanvasRenderMode::WorldSpace; }

    Vec2 ReferenceResolution() const { return reference_resolution_; }
    // Refused (logged, old value kept) unless both sides are positive finite numbers.
    void SetReferenceResolution(const Vec2& size);
    float MatchWidthOrHeight() const { return match_width_or_height_; }
    // Clamped to 0..1; NaN is refused (logged), as it would leave the whole tree without a place.
    void SetMatchWidthOrHeight(float match);
    // Canvases with a higher order are in front; on a tie the later-created one is.
    int SortingOrder() const { return sorting_order_; }
    void SetSortingOrder(int order) { sorting_order_ = order; }

    // Screen pixels per canvas unit, from the world's screen size (an overlay's).
    float ScaleFactor() const;
    // The canvas rectangle in canvas units: the screen size over the scale factor, or a world
    // canvas's own rect.
    Vec2 Size() const;
    // No canvas above this one: it owns its layout.
    bool IsRootCanvas() const;
    // Puts a root overlay canvas's object at the screen centre with the scale factor (a world
    // canvas stays where the scene has it).
    void PlaceOnScreen();
    // Maps the world positions of this canvas's tree to screen pixels: nothing to do for an
    // overlay; for a world canvas, the screen point of its origin, with the main camera's pixels
    // per metre there. Empty when a world canvas has no camera to be seen by or is behind it.
    std::optional<Mat4> WorldToScreen() const;
    // Brings every rect transform below (active or not) up to date, parents first.
    void SyncTree();
    // The same for the rects whose layout changed (their rect, a parent's or the screen's).
    void SyncChangedLayout();
    // This canvas's subtree, flattened and up to date with the hierarchy.
    const UiTree& Tree();

    // Enabled root canvases of `world`, front first (into `out`, cleared first): overlays by
    // sorting order, then world canvases by theirs.
    static void RootCanvasesFrontToBack(const World& world, std::vector<Canvas*>& out);

    Canvas();
    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    // Keeps the canvas on the screen and the Transforms of its tree up to date with the layout.
    void Update() override;
    void OnDisable() override;
    // Fields: "RenderMode" (ScreenSpaceOverlay, WorldSpace), "ReferenceResolution",
    // "MatchWidthOrHeight", "SortingOrder".
    void ReadFields(FieldReader& fields) override;

private:
    Vec2 ScreenPixels() const;
    bool FindIsRootCanvas() const;

    CanvasRenderMode render_mode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Vec2 reference_resolution_{1080.0f, 1920.0f};
    float match_width_or_height_ = 0.5f;
    int sorting_order_ = 0;
    UiTree tree_;
    mutable bool is_root_ = true;
    mutable std::uint64_t is_root_revision_ = ~std::uint64_t{0};
};

}  // namespace platform
