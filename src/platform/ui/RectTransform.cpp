/*
 * Turns anchors, pivot, anchored position and size delta into a local position on the object's
 * Transform. SyncSelf is the core: it first takes over a move made through the Transform, then
 * writes the position the layout asks for. Sizes and anchor points derive from the parent's
 * rectangle, so parents must be synced before children; SyncLayout does this by recursion, while
 * SyncIfChanged relies on its caller's order. A revision number on each rectangle tells the
 * children when to follow.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"

namespace platform {

RectTransform::RectTransform() { UiTree::NoteComponentsChanged(); }

RectTransform::~RectTransform() { UiTree::NoteComponentsChanged(); }

void RectTransform::Awake() {
    // Its parent changes are the UI's from now on (a tree walk marks the rest).
    GetTransform().MarkInUi();
    UiTree::NoteComponentsChanged();
    SyncLayout();
}

void RectTransform::RefreshLookups() const {
    const std::uint64_t revision = UiTree::ShapeRevision();
    // The cached pointers hold only while the shape revision stands still. lookups_revision_
    // starts with all bits set, so the first call looks them up.
    if (revision == lookups_revision_) return;
    lookups_revision_ = revision;
    const SceneObject* parent = GetSceneObject().Parent();
    parent_rect_ = parent ? parent->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = GetComponent<Canvas>();
    root_canvas_ = canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    RefreshLookups();
    return parent_rect_;
}

Canvas* RectTransform::RootCanvasHere() const {
    RefreshLookups();
    return root_canvas_;
}

bool RectTransform::IsOverlayRoot() const {
    const Canvas* canvas = RootCanvasHere();
    return canvas && !canvas->IsWorldSpace();
}

Vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vec2(0.0f);
}

Vec2 RectTransform::Size() const {
    if (IsOverlayRoot()) return RootCanvasHere()->Size();
    // Anchors from 0 to 1 in a parent 400 wide with a SizeDelta of -20 give 380.
    return (anchor_max_ - anchor_min_) * ParentSize() + size_delta_;
}

Rect RectTransform::LocalRect() const {
    if (IsOverlayRoot()) {
        const Vec2 size = Size();
        return {-0.5f * size, 0.5f * size};
    }
    const Vec2 size = Size();
    const Vec2 min = -pivot_ * size;
    return {min, min + size};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return Vec2(0.0f);
    const Rect p = parent->LocalRect();
    const Vec2 at_min = p.Min + anchor_min_ * p.Size();
    const Vec2 at_max = p.Min + anchor_max_ * p.Size();
    // Where the anchors span a range, the pivot picks the point in it: in a parent from -200 to
    // 200, anchors 0.25 and 0.75 span -100 to 100, and a pivot of 0 gives -100.
    return at_min + (at_max - at_min) * pivot_;
}

void RectTransform::SyncSelf() {
    const RectTransform* parent = ParentRect();
    parent_revision_seen_ = parent ? parent->layout_revision_ : 0;
    dirty_ = false;
    const Rect rect = LocalRect();
    // A mere move does not raise the revision: the children's positions are local to this element,
    // so they need no new layout.
    if (rect.Min != synced_rect_.Min || rect.Max != synced_rect_.Max) {
        synced_rect_ = rect;
        ++layout_revision_;
    }
    // A root canvas's placement is left to the canvas, so no anchored position is taken over or
    // written for it here.
    if (Canvas* canvas = RootCanvasHere()) {
        canvas->PlaceOnScreen();
        return;
    }
    Transform& t = GetTransform();
    const Vec3 local = t.LocalPosition();
    const Vec2 reference = AnchorReference();
    // Someone placed the element through its Transform since we last wrote it (or built it
    // there, with no anchored position given): keep that place.
    const bool placed_by_transform = has_written_ ? local != written_local_ : !anchored_given_;
    // With the reference at -100, a Transform moved to -60 gives an anchored position of 40.
    if (placed_by_transform) anchored_position_ = Vec2(local) - reference;
    const Vec3 wanted(reference + anchored_position_, local.z);
    if (wanted != local) t.SetLocalPosition(wanted);
    // Kept for an exact comparison at the next sync, where a different local position counts as a
    // move from outside.
    written_local_ = wanted;
    has_written_ = true;
}

void RectTransform::SyncIfChanged() {
    const RectTransform* parent = ParentRect();
    const bool parent_moved = parent && parent->layout_revision_ != parent_revision_seen_;
    const bool placed_elsewhere = has_written_ && GetTransform().LocalPosition() != written_local_;
    if (dirty_ || !has_written_ || parent_moved || placed_elsewhere || RootCanvasHere()) SyncSelf();
}

void RectTransform::SyncLayout() {
    if (RectTransform* parent = ParentRect(); parent && !RootCanvasHere()) parent->SyncLayout();
    SyncSelf();
}

Vec2 RectTransform::AnchoredPosition() {
    SyncSelf();
    return anchored_position_;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    SyncSelf();  // take over a pending Transform move first, so it does not override this one
    anchored_position_ = position;
    anchored_given_ = true;
    SyncSelf();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Solves Size for the delta: in a parent 400 wide with anchors 0 to 1, a size of 300 stores
    // -100.
    size_delta_[i] = size - (anchor_max_[i] - anchor_min_[i]) * ParentSize()[i];
    dirty_ = true;
}

Vec3 RectTransform::LocalScale() const { return GetTransform().LocalScale(); }

void RectTransform::SetLocalScale(const Vec3& scale) { GetTransform().SetLocalScale(scale); }

Rect RectTransform::ScreenRect() {
    // The ancestors must be current before the corners are transformed through them.
    SyncLayout();
    const Rect local = LocalRect();
    const Transform& t = GetTransform();
    const Vec3 corners[4] = {
        t.TransformPoint({local.Min.x, local.Min.y, 0.0f}),
        t.TransformPoint({local.Max.x, local.Min.y, 0.0f}),
        t.TransformPoint({local.Min.x, local.Max.y, 0.0f}),
        t.TransformPoint({local.Max.x, local.Max.y, 0.0f}),
    };
    Rect out{Vec2(corners[0]), Vec2(corners[0])};
    for (const Vec3& c : corners) {
        out.Min = glm::min(out.Min, Vec2(c));
        out.Max = glm::max(out.Max, Vec2(c));
    }
    return out;
}

void RectTransform::ReadFields(FieldReader& f) {
    f.Read("AnchorMin", anchor_min_);
    f.Read("AnchorMax", anchor_max_);
    if (anchor_min_.x > anchor_max_.x || anchor_min_.y > anchor_max_.y) {
        f.ReportError("AnchorMin", "lies above AnchorMax on some axis; the anchors are swapped");
        // Sorted on each axis by itself: a minimum of (0.8, 0) and a maximum of (0.2, 1) become
        // (0.2, 0) and (0.8, 1).
        const Vec2 lo = glm::min(anchor_min_, anchor_max_);
        anchor_max_ = glm::max(anchor_min_, anchor_max_);
        anchor_min_ = lo;
    }
    f.Read("Pivot", pivot_);
    // Has tells a given zero from a missing field: only a missing one lets the first sync take
    // over the Transform's position.
    if (f.Has("AnchoredPosition")) {
        f.Read("AnchoredPosition", anchored_position_);
        anchored_given_ = true;
    }
    f.Read("SizeDelta", size_delta_);
    dirty_ = true;
}

}  // namespace platform
