#pragma once
// The world's physics: moves the free rigid bodies and reports the collider pairs that begin
// to overlap. World::Frame calls Step once per physics step, after every FixedUpdate.
//
// Trigger rule: a pair raises OnTriggerEnter when its boxes overlap now and did not at the end
// of the previous step, at least one of the two is a trigger, and at least one has an enabled
// rigid body (kinematic or not) on its object or a parent; two colliders of the same body
// never pair. Every enabled component of each collider's own object hears about the other
// collider, lower registration first. A pair that stays overlapping is not raised again until
// it separates; a collider switched off and on again counts as new, so an object that becomes
// active where it overlaps something gets its enter at the next step.
//
// The colliders of a rigid body sweep: a step checks them along the straight way from where
// they were at the previous step to where they are now, so that a body moved far between two
// steps (a fast runner, a low frame rate, a stall) still enters everything on its way. A
// collider new to the step is checked where it is, and RigidBody::Teleport jumps without a
// sweep. Colliders without a body are placed, never swept.
//
// Destruction waits for the end of the frame: a collider whose object is destroyed hears no
// more entries and starts no new overlap, but the pairs already found in its step are still
// raised on their other sides.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/BoxMath.h"
#include "platform/physics/GroundSurface.h"
#include "platform/physics/SweepAndPrune.h"
#include "platform/scene/Object.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// What a rigid body needs from the world for one step.
struct PhysicsStepContext {
    float Dt = 0.02f;
    Vec3 Gravity{0.0f};
    const GroundSurface* Ground = nullptr;
    float Friction = 0.0f;
    float Restitution = 0.0f;
};

class PhysicsWorld {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Integrates the bodies, then raises the trigger events of this step.
    void Step(float dt);

    // What free bodies land and rest on: the surface installed last and not yet removed, else
    // a horizontal plane at GroundHeight(). Installing or removing one wakes every body, so that
    // nothing sleeps in the air or inside the new ground. An installed surface must be removed
    // before it is destroyed; the world keeps only a pointer to it.
    const GroundSurface& Ground() const;
    void InstallGround(const GroundSurface& surface);
    void RemoveGround(const GroundSurface& surface);
    bool HasInstalledGround() const { return !installed_grounds_.empty(); }
    float GroundHeight() const { return flat_ground_.Height(); }
    void SetGroundHeight(float height);
    Vec3 Gravity() const { return gravity_; }
    void SetGravity(const Vec3& gravity) { gravity_ = gravity; }
    float GroundFriction() const { return friction_; }
    void SetGroundFriction(float friction) { friction_ = friction; }
    float GroundRestitution() const { return restitution_; }
    void SetGroundRestitution(float restitution) { restitution_ = restitution; }

    std::size_t ColliderCount() const { return collider_count_; }
    // Steps taken so far; the one under way during a step.
    std::uint64_t StepCount() const { return step_count_; }
    std::size_t BodyCount() const { return body_count_; }

private:
    friend class Collider;
    friend class RigidBody;
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(RigidBody& body);
    void Unregister(RigidBody& body);
    // The body's kinematic flag or pending moves changed.
    void RefreshBody(const RigidBody& body);

    struct ColliderEntry {
        Collider* Target = nullptr;  // null once unregistered
        HandleId Handle;
        std::uint32_t Serial = 0;  // fresh for every registration
        bool ReportedNotFinite = false;
        // Where the collider was at the previous step, if it took part in it.
        bool HasLastBox = false;
        OrientedBox LastBox;
        // Its world box as last worked out, and the collider's placement stamp then.
        bool HasBox = false;
        std::uint64_t BoxStamp = 0;
        OrientedBox Box;
        Aabb BoxBounds;
        bool BoxAligned = false;
    };
    struct BodyEntry {
        RigidBody* Target = nullptr;  // null once unregistered
        bool Simulated = false;       // free, or kinematic with a move to apply
    };
    struct Pair {
        std::uint64_t Key;  // lower serial in the high half
        std::uint32_t First;
        std::uint32_t Second;
    };

    void WakeAllBodies();
    void CompactColliders();
    void CompactBodies();
    void IntegrateBodies(float dt);
    void RefreshShapes();
    // Works the collider's world box out again only when it may have moved.
    void RefreshBox(ColliderEntry& entry);
    // Whether the collider may start overlaps in this step; false for a destroyed one and for
    // one whose box is not finite (reported once).
    bool TakesPart(std::uint32_t slot);
    void FindEnteredPairs();
    void OnCandidate(std::uint32_t a, std::uint32_t b);
    // Whether the collider is checked along its way since the previous step.
    bool Sweeps(std::uint32_t slot, const RigidBody* body) const;
    bool ShapesMeet(std::uint32_t a, const RigidBody* body_a, std::uint32_t b,
                    const RigidBody* body_b) const;
    RigidBody* AttachedBody(std::uint32_t slot);
    void RaiseEnter(std::uint32_t to, std::uint32_t to_serial, std::uint32_t other,
                    std::uint32_t other_serial);
    // Still registered as the same collider: it can be told about, even when destroyed.
    bool IsRegistered(std::uint32_t slot, std::uint32_t serial) const;
    // Registered and not destroyed: it can hear.
    bool CanHear(std::uint32_t slot, std::uint32_t serial) const;

    FlatGround flat_ground_;
    std::vector<const GroundSurface*> installed_grounds_;  // the last one is in use
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    float friction_ = 0.5f;
    float restitution_ = 0.1f;

    std::vector<ColliderEntry> colliders_;
    std::size_t collider_count_ = 0;
    bool colliders_dirty_ = false;
    std::uint32_t next_serial_ = 1;
    std::vector<std::uint32_t> remap_;

    // Per slot, refreshed every step.
    std::vector<OrientedBox> boxes_;
    std::vector<Aabb> bounds_;
    std::vector<std::uint8_t> is_trigger_;
    std::vector<std::uint8_t> is_aligned_;
    std::vector<RigidBody*> attached_;
    std::vector<std::uint8_t> attached_known_;
    std::vector<BoxSweep> sweeps_;  // valid where moved_
    std::vector<std::uint8_t> moved_;
    std::vector<std::uint8_t> was_there_;  // took part in the previous step
    std::uint64_t step_count_ = 0;

    SweepAndPrune broadphase_;
    std::vector<Pair> overlapping_now_;
    std::vector<std::uint64_t> overlapping_before_;  // sorted keys
    std::vector<Pair> entered_;

    std::vector<BodyEntry> bodies_;
    std::size_t body_count_ = 0;
    bool bodies_dirty_ = false;
    // Which object carries which enabled body, rebuilt when bodies come or go, so that finding
    // a collider's body walks only its parent chain.
    std::unordered_map<const SceneObject*, RigidBody*> body_of_object_;
    bool body_of_object_stale_ = true;
};

}  // namespace platform
