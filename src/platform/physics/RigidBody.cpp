/*
 * Moves one rigid body through a physics step and decides when it may rest. Between steps, setters
 * and force calls change velocities at once or gather input in accumulators and pending moves.
 * Simulate then uses these up: pending moves go into the transform first, a kinematic or still
 * sleeping body stops there, and a free one is stepped about the centre of its contact box by
 * StepBody. The result is carried back to the object's transform, and UpdateSleep counts how long
 * the body has been slow and supported. Changes that decide whether the body needs stepping are
 * passed to the world it is registered with.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FiniteOrReported.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

namespace platform {

namespace {

constexpr float SleepSpeed = 0.1f;       // m/s
constexpr float SleepSpin = 0.2f;        // rad/s
constexpr float SleepAfterSec = 0.5f;    // of being slow and supported
constexpr int StableSupportCorners = 3;  // a face (or more) on the ground, not an edge
constexpr float TeleportTolerance = 1e-5f;

bool IsZero(const Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// The box of a body with no collider, for the response to torques only.
constexpr float PointBodyInertiaHalfSide = 0.5f;

// What the body turns about and how it resists turning: the centre, rotation and shape of its
// contact box, or, without one, a point at its origin with the inertia of a small cube.
struct BodyPose {
    Vec3 Center{0.0f};
    Quat Rotation = IdentityQuat();
    BodyShape Shape;
};

// With a box, the rotation is that of the box's own object, which may be a child turned
// differently from the body. Simulate therefore applies the change in rotation to the body, not
// the resulting rotation itself.
BodyPose PoseOf(const Transform& t, const BoxCollider* box, float mass) {
    if (box) {
        const OrientedBox world_box = box->WorldBox();
        return {world_box.Center, box->GetTransform().Rotation(),
                BodyShape::SolidBox(world_box.HalfExtents, mass)};
    }
    // The inertia has to be worked out while the cube still has a size; the extents are zeroed
    // only afterwards, so that the body touches the ground as a point.
    BodyShape point = BodyShape::SolidBox(Vec3(PointBodyInertiaHalfSide), mass);
    point.HalfExtents = Vec3(0.0f);
    return {t.Position(), t.Rotation(), point};
}

}  // namespace

// The world holds a plain pointer to each registered body, so one destroyed while still registered
// has to leave first.
RigidBody::~RigidBody() { Unregister(); }

void RigidBody::OnEnable() {
    if (!physics_) GetWorld().Physics().Register(*this);
}

void RigidBody::OnDisable() { Unregister(); }

void RigidBody::Unregister() {
    if (physics_) physics_->Unregister(*this);
}

// ---------------------------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------------------------

void RigidBody::SetKinematic(bool kinematic) {
    // Setting the same value again returns early, so it neither wakes a sleeping body nor bothers
    // the world.
    if (kinematic == is_kinematic_) return;
    is_kinematic_ = kinematic;
    WakeUp();
    TellPhysics();
}

void RigidBody::MovePosition(const Vec3& position) {
    // Only stored here; a second call before the next step replaces the first. The world must be
    // told, because a pending move is what makes a kinematic body need a step.
    pending_position_ = position;
    TellPhysics();
}

void RigidBody::MoveRotation(const Quat& rotation) {
    pending_rotation_ = rotation;
    TellPhysics();
}

void RigidBody::Teleport(const Vec3& position, const Quat& rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
    // A move asked for earlier would otherwise carry the body off again at the next step.
    pending_position_.reset();
    pending_rotation_.reset();
    TellPhysics();
    // Names the coming step by its number: after 41 finished steps this is 42, so the sweep is
    // cancelled for that step alone.
    if (physics_) jump_step_ = physics_->StepCount() + 1;
}

void RigidBody::TellPhysics() {
    if (physics_) physics_->RefreshBody(*this);
}

void RigidBody::SetUseGravity(bool use_gravity) {
    if (use_gravity == use_gravity_) return;
    use_gravity_ = use_gravity;
    WakeUp();
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (!FiniteOrReported("RigidBody", *this, "velocity", velocity,
                          "kept " + VectorText(velocity_))) {
        return;
    }
    velocity_ = velocity;
    // A zero velocity does not wake the body, so code that keeps stopping a resting body leaves it
    // asleep.
    if (!IsZero(velocity)) WakeUp();
}

void RigidBody::SetAngularVelocity(const Vec3& angular_velocity) {
    if (!FiniteOrReported("RigidBody", *this, "angular velocity", angular_velocity,
                          "kept " + VectorText(angular_velocity_))) {
        return;
    }
    angular_velocity_ = angular_velocity;
    if (!IsZero(angular_velocity)) WakeUp();
}

std::optional<std::string> RigidBody::MassProblem(float mass) {
    // The finite test is needed beside the comparison, since NaN <= 0 is false and would pass as a
    // mass.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        return "mass " + NumberText(mass) + " is not a positive number";
    }
    return std::nullopt;
}

void RigidBody::SetMass(float mass) {
    if (auto problem = MassProblem(mass)) {
        Log::Error("RigidBody on '" + Name() + "': " + *problem + "; kept " + NumberText(mass_));
        return;
    }
    mass_ = mass;
}

void RigidBody::ReadFields(FieldReader& fields) {
    // Seeded with the current flag and passed through the setter, so that a real change wakes the
    // body and reaches the world, while an unchanged flag does nothing.
    bool kinematic = is_kinematic_;
    fields.Read("IsKinematic", kinematic);
    SetKinematic(kinematic);
    fields.Read("UseGravity", use_gravity_);
    fields.ReadChecked("Mass", mass_, MassProblem);
    fields.Read("Drag", drag_);
    fields.Read("AngularDrag", angular_drag_);
    fields.Read("MaxAngularVelocity", max_angular_velocity_);
    fields.Read("Velocity", velocity_);
    fields.Read("AngularVelocity", angular_velocity_);
}

// ---------------------------------------------------------------------------------------------
// Forces
// ---------------------------------------------------------------------------------------------

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (is_kinematic_) return;
    if (!FiniteOrReported("RigidBody", *this, "force", force, "ignored")) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            // Takes effect at once and without the time step: an impulse of 10 on a mass of 2 adds
            // 5 m/s.
            velocity_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
    WakeUp();
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (is_kinematic_) return;
    if (!FiniteOrReported("RigidBody", *this, "torque", torque, "ignored")) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angular_acceleration_ += torque;
            break;
        case ForceMode::Impulse: {
            // The turning response depends on how the box lies now, so the pose is taken at the
            // call; a torque in Force mode waits and uses the pose of the next step.
            const BodyPose pose = PoseOf(GetTransform(), ContactCollider(), mass_);
            angular_velocity_ += pose.Shape.ApplyInverseInertia(pose.Rotation, torque);
            break;
        }
        case ForceMode::VelocityChange:
            angular_velocity_ += torque;
            break;
    }
    WakeUp();
}

// ---------------------------------------------------------------------------------------------
// Sleep
// ---------------------------------------------------------------------------------------------

void RigidBody::Sleep() {
    sleeping_ = true;
    still_time_ = 0.0f;
    velocity_ = Vec3(0.0f);
    angular_velocity_ = Vec3(0.0f);
    ClearAccumulatedForces();
    // The resting pose is kept so that MovedWhileAsleep can notice a transform changed from
    // outside.
    sleep_position_ = GetTransform().Position();
    sleep_rotation_ = GetTransform().Rotation();
}

void RigidBody::WakeUp() {
    sleeping_ = false;
    still_time_ = 0.0f;
}

bool RigidBody::MovedWhileAsleep() const {
    const Transform& t = GetTransform();
    const Quat r = t.Rotation();
    // The absolute value is needed because q and -q are the same rotation. One minus the dot
    // product is about angle²/8, so the tolerance of 1e-5 lets through a turn of roughly 0.5
    // degrees.
    return glm::length(t.Position() - sleep_position_) > TeleportTolerance ||
           1.0f - std::fabs(glm::dot(r, sleep_rotation_)) > TeleportTolerance;
}

void RigidBody::UpdateSleep(const BodyStepOutcome& outcome, float dt) {
    const bool slow =
        glm::length(velocity_) < SleepSpeed && glm::length(angular_velocity_) < SleepSpin;
    // A body without gravity needs no support and can fall asleep in mid-air.
    const bool supported = !use_gravity_ || outcome.SupportCorners >= StableSupportCorners;
    if (!slow || !supported) {
        still_time_ = 0.0f;
        return;
    }
    // A single fast or unsupported step starts the count again. With steps of 0.02 s, the body
    // sleeps after about 25 quiet ones in a row.
    still_time_ += dt;
    if (still_time_ >= SleepAfterSec) Sleep();
}

// ---------------------------------------------------------------------------------------------
// The step
// ---------------------------------------------------------------------------------------------

BoxCollider* RigidBody::ContactCollider() const {
    // Remembers the first active trigger box but keeps looking, since a solid box later in the
    // list wins.
    BoxCollider* trigger = nullptr;
    for (const auto& c : GetSceneObject().Components()) {
        auto* box = dynamic_cast<BoxCollider*>(c.get());
        if (!box || !box->IsActiveAndEnabled()) continue;
        if (!box->IsTrigger()) return box;
        if (!trigger) trigger = box;
    }
    if (trigger) return trigger;
    BoxCollider* child = GetSceneObject().GetComponentInChildren<BoxCollider>();
    return child && child->IsActiveAndEnabled() ? child : nullptr;
}

void RigidBody::ClearAccumulatedForces() {
    force_ = acceleration_ = torque_ = angular_acceleration_ = Vec3(0.0f);
}

void RigidBody::ApplyPendingMoves() {
    if (!pending_position_ && !pending_rotation_) return;
    Transform& t = GetTransform();
    if (pending_position_) t.SetPosition(*pending_position_);
    if (pending_rotation_) t.SetRotation(*pending_rotation_);
    pending_position_.reset();
    pending_rotation_.reset();
}

void RigidBody::Simulate(const PhysicsStepContext& context) {
    // Has to come before both early returns: it is how a kinematic body moves, and it lets the
    // sleep check below see the new pose and wake the body.
    ApplyPendingMoves();
    if (is_kinematic_) {
        // Forces gathered before the body became kinematic are dropped, or they would act in one
        // burst once it is free again.
        ClearAccumulatedForces();
        return;
    }
    if (sleeping_) {
        if (!MovedWhileAsleep()) return;
        WakeUp();
    }
    const float dt = context.Dt;
    Transform& t = GetTransform();
    const BodyPose pose = PoseOf(t, ContactCollider(), mass_);
    const BodyShape& shape = pose.Shape;

    BodyState state;
    state.Position = pose.Center;
    state.Rotation = pose.Rotation;
    state.Ground = ground_hint_;
    // Gathered input acts over this one step: an acceleration of 10 with a step of 0.02 s adds 0.2
    // m/s. Gravity is not included here; it goes to StepBody through the settings.
    state.Velocity = velocity_ + (force_ * shape.InverseMass + acceleration_) * dt;
    state.AngularVelocity =
        angular_velocity_ +
        (shape.ApplyInverseInertia(state.Rotation, torque_) + angular_acceleration_) * dt;
    ClearAccumulatedForces();

    BodyStepSettings settings;
    settings.Dt = dt;
    settings.Gravity = context.Gravity;
    settings.UseGravity = use_gravity_;
    settings.Ground = context.Ground;
    settings.Friction = context.Friction;
    settings.Restitution = context.Restitution;
    settings.Drag = drag_;
    settings.AngularDrag = angular_drag_;
    settings.MaxAngularVelocity = max_angular_velocity_;
    const BodyStepOutcome outcome = StepBody(state, shape, settings);

    // Checked before anything is written back, so the transform keeps its last pose and only the
    // velocities are reset. The forces are already cleared and cannot spoil the next step too. The
    // error is logged once per body.
    if (!IsFinite(state.Position) || !IsFinite(state.Rotation) || !IsFinite(state.Velocity) ||
        !IsFinite(state.AngularVelocity)) {
        if (!reported_bad_state_) {
            Log::Error("RigidBody on '" + Name() +
                       "': the step gave a non-finite state; the body was stopped");
            reported_bad_state_ = true;
        }
        velocity_ = angular_velocity_ = Vec3(0.0f);
        return;
    }

    // Carry the object along with its box: the same turn about the box centre, then the move.
    const Quat turn = glm::normalize(state.Rotation * glm::inverse(pose.Rotation));
    // Example: an origin 1 below the box centre has the offset (0, -1, 0); a quarter turn about z
    // makes it (1, 0, 0), so the origin ends up 1 beside the new centre. Normalizing keeps
    // rounding errors from building up in the rotation over many steps.
    t.SetPositionAndRotation(state.Position + turn * (t.Position() - pose.Center),
                             glm::normalize(turn * t.Rotation()));
    velocity_ = state.Velocity;
    angular_velocity_ = state.AngularVelocity;
    ground_hint_ = state.Ground;
    // Must come last: it judges the new velocities, and Sleep records the transform just written.
    // Recording the earlier pose would look like an outside move at the next step and wake the
    // body.
    UpdateSleep(outcome, dt);
}

}  // namespace platform
