/*
 * Stores position, rotation and scale relative to the parent and derives world values by recursing
 * up parent_ on each call, with nothing cached. World setters convert into the parent's space
 * first. Two file-wide counters let callers detect change: one for hierarchy edits that touch a
 * transform with in_ui_ set, one for placement. Each parent link is held twice, in parent_ and in
 * the parent's children_, and SetParent, DetachFromParent and the destructor keep the two in step.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {
std::uint64_t ui_hierarchy_revision = 0;
std::uint64_t placement_revision = 0;
}  // namespace

std::uint64_t Transform::UiHierarchyRevision() { return ui_hierarchy_revision; }

void Transform::NoteHierarchyChange(const Transform* other) const {
    if (in_ui_ || (other && other->in_ui_)) ++ui_hierarchy_revision;
}

std::uint64_t Transform::NewPlacementStamp() { return ++placement_revision; }

// The counter is shared by all transforms and only grows, so a new stamp is higher than any given
// before.
void Transform::Moved() { placement_stamp_ = ++placement_revision; }

void Transform::SetLocalPosition(const Vec3& p) {
    local_position_ = p;
    Moved();
}

void Transform::SetLocalRotation(const Quat& q) {
    // Kept at unit length, which the rotation maths here relies on.
    local_rotation_ = glm::normalize(q);
    Moved();
}

void Transform::SetLocalScale(const Vec3& s) {
    local_scale_ = s;
    Moved();
}

// Takes the highest stamp on the way to the root, so moving a parent need not touch its
// descendants. With own stamp 5 and parent 3 the result is 5; once the parent moves and gets 9, it
// is 9.
std::uint64_t Transform::PlacementStamp() const {
    std::uint64_t stamp = placement_stamp_;
    for (const Transform* t = parent_; t; t = t->parent_)
        stamp = std::max(stamp, t->placement_stamp_);
    return stamp;
}

Transform::~Transform() {
    NoteHierarchyChange(parent_);
    // Nobody keeps a pointer to freed memory: children left here become roots.
    for (Transform* child : children_) {
        child->parent_ = nullptr;
        // The child's local values stay as they are and now read as world values, so its placement
        // may have changed.
        child->Moved();
    }
    DetachFromParent();
}

Vec3 Transform::Position() const {
    if (!parent_) return local_position_;
    return parent_->TransformPoint(local_position_);
}

Quat Transform::Rotation() const {
    if (!parent_) return local_rotation_;
    return glm::normalize(parent_->Rotation() * local_rotation_);
}

// Multiplies per axis and ignores rotation, so under a rotated parent with uneven scale it is only
// an approximation.
Vec3 Transform::LossyScale() const {
    if (!parent_) return local_scale_;
    return parent_->LossyScale() * local_scale_;
}

void Transform::SetPosition(const Vec3& world) {
    local_position_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Moved();
}

void Transform::SetRotation(const Quat& world) {
    local_rotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
    Moved();
}

void Transform::SetPositionAndRotation(const Vec3& world_pos, const Quat& world_rot) {
    SetPosition(world_pos);
    SetRotation(world_rot);
}

Mat4 Transform::LocalToWorldMatrix() const {
    Mat4 local = glm::translate(Mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
                 glm::scale(Mat4(1.0f), local_scale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

// Scales, then rotates, then translates, the same order as LocalToWorldMatrix.
Vec3 Transform::TransformPoint(const Vec3& local) const {
    const Vec3 p = local_position_ + local_rotation_ * (local_scale_ * local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root down: each level subtracts position, then unrotates, then
// unscales. With a parent at x = 5 and scale 2, world x = 2 gives (2 - 5) / 2 = -1.5.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 unrotated = glm::inverse(local_rotation_) * (in_parent - local_position_);
    // An axis scaled to zero has no inverse; 0 keeps infinity and NaN out of the result.
    auto safe_div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safe_div(unrotated.x, local_scale_.x), safe_div(unrotated.y, local_scale_.y),
            safe_div(unrotated.z, local_scale_.z)};
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 dir = target - Position();
    // A target at the own position gives no direction to look in, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, up));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

bool Transform::SetParent(Transform* parent, bool keep_world) {
    if (parent == parent_) return true;
    // IsChildOf also returns true for the transform itself, so this stops self-parenting as well
    // as cycles, which would make the walks up parent_ endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("cannot parent '" + owner_->Name() + "' under itself or its own child '" +
                   parent->owner_->Name() + "'");
        return false;
    }
    // Read before detaching, since all four are derived through the old parent.
    const bool was_active = owner_->ActiveInHierarchy();
    const Vec3 world_pos = Position();
    const Quat world_rot = Rotation();
    const Vec3 world_scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    NoteHierarchyChange(parent_);
    Moved();
    // Otherwise the local values are kept and the object takes its place relative to the new
    // parent.
    if (keep_world) {
        SetPosition(world_pos);
        SetRotation(world_rot);
        const Vec3 parent_scale = parent_ ? parent_->LossyScale() : Vec3(1.0f);
        // Under a parent axis of scale zero no local value restores the world scale, so the world
        // value itself is stored.
        auto safe_div = [](float v, float s) { return s == 0.0f ? v : v / s; };
        local_scale_ = {safe_div(world_scale.x, parent_scale.x),
                        safe_div(world_scale.y, parent_scale.y),
                        safe_div(world_scale.z, parent_scale.z)};
        Moved();
    }
    // Comes last, so hooks it runs see the new parent and the final placement.
    owner_->OnHierarchyActivityMaybeChanged(was_active);
    return true;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    NoteHierarchyChange(parent_);
    parent_ = nullptr;
    // Without a new stamp, PlacementStamp could fall back to an older value once the parent's no
    // longer counts.
    Moved();
}

std::size_t Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts positions after removal: moving A to 1 in [A, B, C] gives [B, A, C]. One
    // past the end is cut to the end. Order does not affect placement, so no stamp is taken.
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
    NoteHierarchyChange(parent_);
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: when the rest of the path is not under this one, the search
        // goes on to the next match.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace platform
