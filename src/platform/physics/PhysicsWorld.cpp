#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

bool IsFinite(const Aabb& box) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(box.Min[i]) || !std::isfinite(box.Max[i])) return false;
    }
    return true;
}

// Where a box with a NaN or infinite placement goes: beyond every real box in the sweep order,
// overlapping nothing. Left at NaN it would stall the sort and hide its neighbours' pairs.
Aabb ParkedBounds() {
    const float far = std::numeric_limits<float>::infinity();
    return {Vec3(far), Vec3(far)};
}

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before the world does; any left over must not call back.
    for (ColliderEntry& e : colliders_) {
        if (e.Target) e.Target->physics_ = nullptr;
    }
    for (BodyEntry& e : bodies_) {
        if (e.Target) e.Target->physics_ = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// The ground
// ---------------------------------------------------------------------------------------------

const GroundSurface& PhysicsWorld::Ground() const {
    if (installed_grounds_.empty()) return flat_ground_;
    return *installed_grounds_.back();
}

void PhysicsWorld::SetGroundHeight(float height) {
    flat_ground_.SetHeight(height);
    WakeAllBodies();
}

void PhysicsWorld::InstallGround(const GroundSurface& surface) {
    std::erase(installed_grounds_, &surface);
    installed_grounds_.push_back(&surface);
    WakeAllBodies();
}

void PhysicsWorld::RemoveGround(const GroundSurface& surface) {
    if (std::erase(installed_grounds_, &surface) > 0) WakeAllBodies();
}

void PhysicsWorld::WakeAllBodies() {
    for (BodyEntry& e : bodies_) {
        if (e.Target) e.Target->WakeUp();
    }
}

// ---------------------------------------------------------------------------------------------
// Registration. Removal only marks the entry: a step may be walking the table.
// ---------------------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    collider.physics_ = this;
    collider.slot_ = static_cast<std::uint32_t>(colliders_.size());
    ColliderEntry entry;
    entry.Target = &collider;
    entry.Handle = collider.Handle();
    entry.Serial = next_serial_++;
    colliders_.push_back(entry);
    ++collider_count_;
}

void PhysicsWorld::Unregister(Collider& collider) {
    colliders_[collider.slot_].Target = nullptr;
    collider.physics_ = nullptr;
    colliders_dirty_ = true;
    --collider_count_;
}

void PhysicsWorld::Register(RigidBody& body) {
    body.physics_ = this;
    body.slot_ = static_cast<std::uint32_t>(bodies_.size());
    bodies_.push_back({&body, body.NeedsStep()});
    ++body_count_;
    body_of_object_stale_ = true;
}

void PhysicsWorld::Unregister(RigidBody& body) {
    bodies_[body.slot_] = {};
    body.physics_ = nullptr;
    bodies_dirty_ = true;
    --body_count_;
    body_of_object_stale_ = true;
}

void PhysicsWorld::RefreshBody(const RigidBody& body) {
    bodies_[body.slot_].Simulated = body.NeedsStep();
}

void PhysicsWorld::CompactColliders() {
    if (!colliders_dirty_) return;
    colliders_dirty_ = false;
    remap_.assign(colliders_.size(), SweepAndPrune::Removed);
    std::uint32_t kept = 0;
    for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot) {
        ColliderEntry& e = colliders_[slot];
        if (!e.Target) continue;
        remap_[slot] = kept;
        e.Target->slot_ = kept;
        colliders_[kept++] = e;
    }
    colliders_.resize(kept);
    broadphase_.Remap(remap_);
}

void PhysicsWorld::CompactBodies() {
    if (!bodies_dirty_) return;
    bodies_dirty_ = false;
    std::uint32_t kept = 0;
    for (const BodyEntry& e : bodies_) {
        if (!e.Target) continue;
        e.Target->slot_ = kept;
        bodies_[kept++] = e;
    }
    bodies_.resize(kept);
}

// ---------------------------------------------------------------------------------------------
// The step
// ---------------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    ++step_count_;
    CompactBodies();
    CompactColliders();
    IntegrateBodies(dt);
    RefreshShapes();
    FindEnteredPairs();
    for (const Pair& p : entered_) {
        const auto first_serial = static_cast<std::uint32_t>(p.Key >> 32);
        const auto second_serial = static_cast<std::uint32_t>(p.Key);
        RaiseEnter(p.First, first_serial, p.Second, second_serial);
        RaiseEnter(p.Second, second_serial, p.First, first_serial);
    }
}

void PhysicsWorld::IntegrateBodies(float dt) {
    PhysicsStepContext context;
    context.Dt = dt;
    context.Gravity = gravity_;
    context.Ground = &Ground();
    context.Friction = friction_;
    context.Restitution = restitution_;
    // Kinematic bodies without a move to apply are skipped without being touched.
    for (BodyEntry& e : bodies_) {
        if (!e.Simulated) continue;
        e.Target->Simulate(context);
        e.Simulated = e.Target->NeedsStep();
    }
}

void PhysicsWorld::RefreshShapes() {
    const std::size_t n = colliders_.size();
    boxes_.resize(n);
    bounds_.resize(n);
    is_trigger_.resize(n);
    is_aligned_.resize(n);
    attached_.resize(n);
    attached_known_.assign(n, 0);
    sweeps_.resize(n);
    moved_.resize(n);
    was_there_.resize(n);
    for (std::uint32_t slot = 0; slot < n; ++slot) {
        ColliderEntry& e = colliders_[slot];
        RefreshBox(e);
        boxes_[slot] = e.Box;
        bounds_[slot] = e.BoxBounds;
        is_trigger_[slot] = e.Target->IsTrigger();
        is_aligned_[slot] = e.BoxAligned;
        was_there_[slot] = e.HasLastBox;
        moved_[slot] = 0;
        if (!TakesPart(slot)) {
            bounds_[slot] = ParkedBounds();
            e.HasLastBox = false;
            continue;
        }
        // Whether the way counts is known only with the body, which is looked up for the
        // broadphase's candidates alone; until then the bounds hold the whole way.
        if (e.HasLastBox && e.LastBox != boxes_[slot]) {
            sweeps_[slot] = BoxSweep::Between(e.LastBox, boxes_[slot]);
            bounds_[slot] = sweeps_[slot].Bounds();
            moved_[slot] = 1;
        }
        e.LastBox = boxes_[slot];
        e.HasLastBox = true;
    }
}

void PhysicsWorld::RefreshBox(ColliderEntry& entry) {
    const std::uint64_t stamp = entry.Target->PlacementStamp();
    if (entry.HasBox && stamp <= entry.BoxStamp) return;
    entry.Box = entry.Target->WorldBox();
    entry.BoxBounds = entry.Box.Bounds();
    entry.BoxAligned = entry.Box.IsAxisAligned();
    entry.BoxStamp = stamp;
    entry.HasBox = true;
}

bool PhysicsWorld::TakesPart(std::uint32_t slot) {
    ColliderEntry& e = colliders_[slot];
    if (e.Target->GetSceneObject().IsPendingDestroy()) return false;
    if (IsFinite(bounds_[slot])) {
        e.ReportedNotFinite = false;
        return true;
    }
    if (!e.ReportedNotFinite) {
        e.ReportedNotFinite = true;
        Log::Error("collider on '" + e.Target->Name() +
                   "': its world box is not finite (a NaN or infinite position, rotation or "
                   "scale); it takes part in no trigger until it is");
    }
    return false;
}

// The same answer as Collider::AttachedRigidBody, from the table of body owners.
RigidBody* PhysicsWorld::AttachedBody(std::uint32_t slot) {
    if (attached_known_[slot]) return attached_[slot];
    if (body_of_object_stale_) {
        body_of_object_.clear();
        for (const BodyEntry& e : bodies_) {
            if (e.Target) body_of_object_.try_emplace(&e.Target->GetSceneObject(), e.Target);
        }
        body_of_object_stale_ = false;
    }
    RigidBody* found = nullptr;
    if (!body_of_object_.empty()) {
        for (const SceneObject* o = &colliders_[slot].Target->GetSceneObject(); o && !found;
             o = o->Parent()) {
            const auto it = body_of_object_.find(o);
            if (it != body_of_object_.end()) found = it->second;
        }
    }
    attached_[slot] = found;
    attached_known_[slot] = 1;
    return found;
}

void PhysicsWorld::OnCandidate(std::uint32_t a, std::uint32_t b) {
    if (!is_trigger_[a] && !is_trigger_[b]) return;
    RigidBody* body_a = AttachedBody(a);
    RigidBody* body_b = AttachedBody(b);
    if (body_a == body_b) return;  // both without a body, or parts of the same one
    if (!ShapesMeet(a, body_a, b, body_b)) return;
    std::uint32_t serial_a = colliders_[a].Serial;
    std::uint32_t serial_b = colliders_[b].Serial;
    if (serial_a > serial_b) {
        std::swap(a, b);
        std::swap(serial_a, serial_b);
    }
    overlapping_now_.push_back({(std::uint64_t{serial_a} << 32) | serial_b, a, b});
}

bool PhysicsWorld::Sweeps(std::uint32_t slot, const RigidBody* body) const {
    return moved_[slot] && body && body->jump_step_ != step_count_;
}

bool PhysicsWorld::ShapesMeet(std::uint32_t a, const RigidBody* body_a, std::uint32_t b,
                              const RigidBody* body_b) const {
    if (!moved_[a] && !moved_[b]) {
        // The broadphase bounds are then the boxes' own: exact for boxes on the world axes.
        return (is_aligned_[a] && is_aligned_[b]) || BoxesOverlap(boxes_[a], boxes_[b]);
    }
    const bool a_sweeps = Sweeps(a, body_a);
    const bool b_sweeps = Sweeps(b, body_b);
    // Moved without a body or by a teleport, or next to one that was not there at the previous
    // step (and so has no way behind it): only where the boxes are now counts.
    if ((!a_sweeps && !b_sweeps) || !was_there_[a] || !was_there_[b]) {
        return BoxesOverlap(boxes_[a], boxes_[b]);
    }
    return SweepsOverlap(a_sweeps ? sweeps_[a] : BoxSweep::At(boxes_[a]),
                         b_sweeps ? sweeps_[b] : BoxSweep::At(boxes_[b]));
}

void PhysicsWorld::FindEnteredPairs() {
    overlapping_now_.clear();
    broadphase_.FindPairs(bounds_, [this](std::uint32_t a, std::uint32_t b) { OnCandidate(a, b); });
    std::sort(overlapping_now_.begin(), overlapping_now_.end(),
              [](const Pair& x, const Pair& y) { return x.Key < y.Key; });
    // New = now minus before; both sorted by key.
    entered_.clear();
    std::size_t j = 0;
    for (const Pair& p : overlapping_now_) {
        while (j < overlapping_before_.size() && overlapping_before_[j] < p.Key) ++j;
        if (j == overlapping_before_.size() || overlapping_before_[j] != p.Key) {
            entered_.push_back(p);
        }
    }
    overlapping_before_.clear();
    for (const Pair& p : overlapping_now_) overlapping_before_.push_back(p.Key);
}

bool PhysicsWorld::IsRegistered(std::uint32_t slot, std::uint32_t serial) const {
    if (slot >= colliders_.size()) return false;
    const ColliderEntry& e = colliders_[slot];
    if (!e.Target || e.Serial != serial) return false;
    return HandleTable::Resolve(e.Handle) == e.Target;
}

bool PhysicsWorld::CanHear(std::uint32_t slot, std::uint32_t serial) const {
    return IsRegistered(slot, serial) &&
           !colliders_[slot].Target->GetSceneObject().IsPendingDestroy();
}

// Callbacks may switch either collider off, destroy objects or add components, so both sides
// are checked again before every call. A collider destroyed in a callback stays until the end
// of the frame, so the other side still hears of it.
void PhysicsWorld::RaiseEnter(std::uint32_t to, std::uint32_t to_serial, std::uint32_t other,
                              std::uint32_t other_serial) {
    for (std::size_t i = 0;; ++i) {
        if (!CanHear(to, to_serial) || !IsRegistered(other, other_serial)) return;
        const SceneObject& object = colliders_[to].Target->GetSceneObject();
        if (i >= object.Components().size()) return;
        Component& c = *object.Components()[i];
        if (c.IsActiveAndEnabled()) c.OnTriggerEnter(*colliders_[other].Target);
    }
}

}  // namespace platform
