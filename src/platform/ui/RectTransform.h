#pragma once
// The layout rectangle of a UI element, placed in its parent's rectangle by anchors (fractions
// of the parent: AnchorMin / AnchorMax), a pivot (a fraction of its own rectangle), an anchored
// position (pivot relative to the anchor point) and a size delta (size beyond the anchors'
// span). It writes the resulting local position into the object's Transform; LocalScale and
// rotation are the Transform's own. A move made straight through the Transform (SetPosition,
// re-parenting that keeps the world placement) is taken over into AnchoredPosition the next
// time the layout is read, so both ways of placing an element agree; an element whose content
// gives no AnchoredPosition keeps the Transform position it was built with. The layout is
// brought up to date when the element wakes, whenever it is read, and by its canvas each frame
// for the elements whose rect, parent rect or screen changed (so a Transform read sees the
// current layout). Hit tests use the element's screen rectangle, the bounding box of its corners
// when rotated.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 AnchorMin() const { return anchor_min_; }
    void SetAnchorMin(const Vec2& anchor) { Change(anchor_min_, anchor); }
    Vec2 AnchorMax() const { return anchor_max_; }
    void SetAnchorMax(const Vec2& anchor) { Change(anchor_max_, anchor); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(const Vec2& pivot) { Change(pivot_, pivot); }
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(const Vec2& position);
    Vec2 SizeDelta() const { return size_delta_; }
    void SetSizeDelta(const Vec2& size_delta) { Change(size_delta_, size_delta); }
    // Makes the rectangle `size` long along `axis`, whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vec3 LocalScale() const;
    void SetLocalScale(const Vec3& scale);

    // The rectangle's size in its own units, and the rectangle around its pivot.
    Vec2 Size() const;
    Rect LocalRect() const;
    // The rectangle in screen pixels (origin bottom-left).
    Rect ScreenRect();
    bool Contains(const Vec2& screen_point) { return ScreenRect().Contains(screen_point); }

    // Brings the Transform of this element (and of its UI parents) up to date with the layout.
    void SyncLayout();
    // The same for this element alone, its parents being up to date already.
    void SyncSelf();
    // SyncSelf, when this rect, its parent's rect or its Transform position changed since.
    void SyncIfChanged();
    // Grows whenever the rectangle (LocalRect) changed at a sync: its children follow then.
    std::uint64_t LayoutRevision() const { return layout_revision_; }

    RectTransform();
    ~RectTransform() override;
    void Awake() override;
    // Fields: "AnchorMin", "AnchorMax", "Pivot", "AnchoredPosition", "SizeDelta".
    void ReadFields(FieldReader& fields) override;

private:
    void Change(Vec2& field, const Vec2& value) {
        if (field != value) dirty_ = true;
        field = value;
    }
    // The parent's rect and this object's root canvas, looked up again only when the shape of
    // the UI changed.
    void RefreshLookups() const;
    RectTransform* ParentRect() const;
    Canvas* RootCanvasHere() const;
    // The root of an overlay canvas: the screen is its rect. A world canvas's rect is its own.
    bool IsOverlayRoot() const;
    Vec2 ParentSize() const;
    // The anchor point in the parent's local space (relative to the parent's pivot).
    Vec2 AnchorReference() const;

    Vec2 anchor_min_{0.5f};
    Vec2 anchor_max_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchored_position_{0.0f};
    Vec2 size_delta_{100.0f};
    Vec3 written_local_{0.0f};
    bool has_written_ = false;
    bool anchored_given_ = false;  // set in content or code before the first layout
    bool dirty_ = true;
    Rect synced_rect_;
    std::uint64_t layout_revision_ = 0;
    std::uint64_t parent_revision_seen_ = 0;
    mutable RectTransform* parent_rect_ = nullptr;
    mutable Canvas* root_canvas_ = nullptr;
    mutable std::uint64_t lookups_revision_ = ~std::uint64_t{0};
};

}  // namespace platform
