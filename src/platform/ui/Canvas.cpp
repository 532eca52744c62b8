/*
 * Fits a UI tree to the screen, or to the spot where the main camera sees it, and lists the
 * canvases in drawing order. Update acts on root canvases alone: it places the canvas object from
 * the current screen size, then lets the rects in its tree that changed follow. Enabling and
 * disabling maintain one list shared by all worlds, which RootCanvasesFrontToBack filters and
 * sorts. Whether a canvas is a root is cached against UiTree's shape revision.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// The pointers do not own their canvases, so OnDisable has to run before a canvas is destroyed.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::SetRenderMode(CanvasRenderMode mode) { render_mode_ = mode; }

void Canvas::SetReferenceResolution(const Vec2& size) {
    if (!(std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f)) {
        Log::Error("canvas '" + Name() + "': reference resolution " + std::to_string(size.x) +
                   " x " + std::to_string(size.y) + " needs a width and height above 0; kept");
        return;
    }
    reference_resolution_ = size;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    if (std::isnan(match)) {
        Log::Error("canvas '" + Name() + "': MatchWidthOrHeight NaN is not a number; kept");
        return;
    }
    match_width_or_height_ = Clamp01(match);
}

Vec2 Canvas::ScreenPixels() const {
    const Screen& screen = GetWorld().GetScreen();
    return {static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
}

float Canvas::ScaleFactor() const {
    const Vec2 screen = ScreenPixels();
    const Vec2 reference = reference_resolution_;
    // A screen without area would send log2 to minus infinity; a factor of 1 also keeps the
    // division in Size() defined.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    // Blending logarithms lets twice the width and half the height cancel out to 1, where a plain
    // average gives 1.25. A 1080 x 2400 screen against 1080 x 1920 at match 0.5 has logs 0 and
    // 0.32, so the factor is about 1.118 and Size() about 966 x 2147.
    const float log_width = std::log2(screen.x / reference.x);
    const float log_height = std::log2(screen.y / reference.y);
    return std::exp2(Lerp(log_width, log_height, match_width_or_height_));
}

Vec2 Canvas::Size() const {
    if (IsWorldSpace()) {
        const auto* rect = GetComponent<RectTransform>();
        return rect ? rect->Size() : Vec2(0.0f);
    }
    return ScreenPixels() / ScaleFactor();
}

Canvas::Canvas() { UiTree::NoteComponentsChanged(); }

Canvas::~Canvas() { UiTree::NoteComponentsChanged(); }

bool Canvas::IsRootCanvas() const {
    const std::uint64_t revision = UiTree::ShapeRevision();
    // The revision starts with all bits set, so the first call finds a mismatch and walks the
    // parents; later calls walk again only once the revision has moved.
    if (revision != is_root_revision_) {
        is_root_revision_ = revision;
        is_root_ = FindIsRootCanvas();
    }
    return is_root_;
}

bool Canvas::FindIsRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself. One canvas anywhere above is
    // enough to make this one nested.
    for (const SceneObject* o = GetSceneObject().Parent(); o; o = o->Parent()) {
        if (o->GetComponent<Canvas>()) return false;
    }
    return true;
}

// Does not check for a root itself; the callers here do so first. On a 1080 x 1920 screen the
// object lands at (540, 960, 0).
void Canvas::PlaceOnScreen() {
    if (IsWorldSpace()) return;
    Transform& t = GetTransform();
    const float scale = ScaleFactor();
    t.SetPositionAndRotation(Vec3(ScreenPixels() * 0.5f, 0.0f), IdentityQuat());
    t.SetLocalScale(Vec3(scale));
}

std::optional<Mat4> Canvas::WorldToScreen() const {
    if (!IsWorldSpace()) return Mat4(1.0f);
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return std::nullopt;
    const Mat4 canvas_to_world = GetTransform().LocalToWorldMatrix();
    // Column 3 of the matrix is its translation, the canvas origin in the world.
    const Vec3 origin = camera->WorldToScreenPoint(Vec3(canvas_to_world[3]));
    // Written as a negated "greater than" so that a NaN depth is turned away too, along with
    // points at or before the near plane.
    if (!(origin.z > camera->NearClip())) return std::nullopt;
    // The length of the first column is the world scale along X, and it serves for both
    // directions. At 0.01 metres per unit and 200 pixels per metre, a unit covers 2 pixels.
    const float metres_per_unit = glm::length(Vec3(canvas_to_world[0]));
    const float pixels_per_unit = camera->PixelsPerUnitAt(origin.z) * metres_per_unit;
    // Whole pixels and steps of 1/1024 in size: a label that only jitters by rounding errors
    // as the camera follows it does not make the whole UI paint again.
    const Vec3 at(std::round(origin.x), std::round(origin.y), 0.0f);
    // For example 1.23456 * 1024 rounds to 1264, which gives 1.234375.
    const float scale = std::round(pixels_per_unit * 1024.0f) / 1024.0f;
    // Applied right to left: the inverse takes world positions back to canvas units, which drops
    // the object's rotation, then they are scaled to pixels and moved to the screen point.
    return glm::translate(Mat4(1.0f), at) * glm::scale(Mat4(1.0f), Vec3(scale)) *
           glm::inverse(canvas_to_world);
}

void Canvas::RootCanvasesFrontToBack(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : EnabledCanvases()) {
        // The list spans all worlds and includes nested canvases, so both are filtered here.
        if (&c->GetWorld() == &world && c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            out.push_back(c);
        }
    }
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // World canvases belong to the 3D view, which every overlay covers.
        if (a->IsWorldSpace() != b->IsWorldSpace()) return b->IsWorldSpace();
        if (a->sorting_order_ != b->sorting_order_) return a->sorting_order_ > b->sorting_order_;
        return a->GetInstanceId() > b->GetInstanceId();
    });
}

void Canvas::Awake() {
    UiTree::NoteComponentsChanged();
    // Every UI tree needs a rectangle at its root for its children's anchors.
    if (!GetComponent<RectTransform>()) GetSceneObject().AddComponent<RectTransform>();
    // Placed here already, so an overlay's transform fits the screen before its first Update.
    if (IsRootCanvas()) PlaceOnScreen();
}

const UiTree& Canvas::Tree() {
    // Refreshed on each call; the returned reference is to the member, so a later call may change
    // what it shows.
    tree_.Refresh(GetSceneObject());
    return tree_;
}

void Canvas::SyncTree() {
    // The root is placed first, since the positions of the rects below build on its position and
    // scale.
    if (IsRootCanvas()) PlaceOnScreen();
    for (const UiTree::Node& node : Tree().Nodes()) {
        // Objects without a RectTransform have a null Rect.
        if (node.Rect) node.Rect->SyncSelf();
    }
}

void Canvas::SyncChangedLayout() {
    if (IsRootCanvas()) PlaceOnScreen();
    for (const UiTree::Node& node : Tree().Nodes()) {
        if (node.Rect) node.Rect->SyncIfChanged();
    }
}

void Canvas::Update() {
    // A nested canvas lies in its root's tree, so the root's pass covers its rects.
    if (IsRootCanvas()) SyncChangedLayout();
}

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::ReadFields(FieldReader& f) {
    // These reads write straight into the fields, past the setters, so the ranges are checked
    // afterwards.
    f.ReadEnum("RenderMode", render_mode_,
               {{CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                {CanvasRenderMode::WorldSpace, "WorldSpace"}});
    f.Read("ReferenceResolution", reference_resolution_);
    // The negated test catches NaN as well, for which every comparison is false.
    if (!(reference_resolution_.x > 0.0f && reference_resolution_.y > 0.0f)) {
        f.ReportError("ReferenceResolution", "needs a width and height above 0; using 1080 x 1920");
        reference_resolution_ = {1080.0f, 1920.0f};
    }
    f.Read("MatchWidthOrHeight", match_width_or_height_);
    // A value out of range falls back to the default instead of being clamped as in the setter:
    // 1.2 becomes 0.5 here, but 1 there.
    if (!(match_width_or_height_ >= 0.0f && match_width_or_height_ <= 1.0f)) {
        f.ReportError("MatchWidthOrHeight", "must lie in [0, 1]; using 0.5");
        match_width_or_height_ = 0.5f;
    }
    f.Read("SortingOrder", sorting_order_);
}

}  // namespace platform
