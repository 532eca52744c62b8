#pragma once
// Placement of a scene object: local position, rotation and scale, with world values derived
// through the parent chain. The hierarchy itself (parent, ordered children) lives here too.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Object.h"

namespace platform {

class SceneObject;

class Transform final : public Object {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    ~Transform() override;

    SceneObject& GetSceneObject() const { return *owner_; }

    // --- local values ---
    Vec3 LocalPosition() const { return local_position_; }
    Quat LocalRotation() const { return local_rotation_; }
    Vec3 LocalScale() const { return local_scale_; }
    Vec3 LocalEulerAngles() const { return EulerDegFromQuat(local_rotation_); }
    // Out of line: each takes a new placement stamp.
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    void SetLocalEulerAngles(const Vec3& deg) { SetLocalRotation(QuatFromEulerDeg(deg)); }

    // --- world values ---
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    Vec3 EulerAngles() const { return EulerDegFromQuat(Rotation()); }
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);
    void SetEulerAngles(const Vec3& deg) { SetRotation(QuatFromEulerDeg(deg)); }
    void SetPositionAndRotation(const Vec3& world_pos, const Quat& world_rot);

    Vec3 Forward() const { return Rotation() * WorldForward; }
    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }

    Mat4 LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const {
        return glm::inverse(Rotation()) * world;
    }

    void Translate(const Vec3& world_delta) { SetPosition(Position() + world_delta); }
    // Rotates by Euler angles in degrees about the local axes.
    void Rotate(const Vec3& euler_deg) {
        SetLocalRotation(local_rotation_ * QuatFromEulerDeg(euler_deg));
    }
    // Turns so that forward (+z) points at `target`, `up` as close to world up as it can be.
    void LookAt(const Vec3& target, const Vec3& up = WorldUp);
    void LookAt(const Transform& target, const Vec3& up = WorldUp) {
        LookAt(target.Position(), up);
    }

    // --- hierarchy ---
    Transform* Parent() const { return parent_; }
    Transform* Root();
    // Re-parents; with `keep_world` the object stays where it is in the world, otherwise its
    // local values are kept and it moves with the new parent. A null parent means the scene root.
    // Refuses (and logs) a parent that is this transform or one of its descendants.
    bool SetParent(Transform* parent, bool keep_world = true);
    std::size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& Children() const { return children_; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Child by name, or a path of names separated by '/'; null when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    // Grows whenever a transform that takes part in a UI tree (or its parent, old or new) gains,
    // loses or reorders a child or is destroyed, so that a UI's cache of a subtree's shape knows
    // when to look again; the run's many other parent changes (a suitcase picked up) leave it.
    static std::uint64_t UiHierarchyRevision();
    // Marks this transform as part of a UI tree (the UI marks what it walks).
    void MarkInUi() const { in_ui_ = true; }

    // The latest placement stamp of this transform and its parents: it grows whenever the world
    // placement may have changed (a local value or a parent), so that what is worked out from
    // the world placement is worked out again only then. Stamps of all transforms come from
    // one counter, NewPlacementStamp, which other placement-like state may share.
    std::uint64_t PlacementStamp() const;
    static std::uint64_t NewPlacementStamp();

private:
    friend class SceneObject;
    friend class World;
    void DetachFromParent();
    void Moved();
    // A change of this transform's children or parent, seen by the UI when `other` or this one
    // takes part in a UI tree.
    void NoteHierarchyChange(const Transform* other) const;

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 local_position_{0.0f};
    Quat local_rotation_ = IdentityQuat();
    Vec3 local_scale_{1.0f};
    std::uint64_t placement_stamp_ = NewPlacementStamp();
    mutable bool in_ui_ = false;
};

}  // namespace platform
