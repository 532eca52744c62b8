#pragma once
// A rigid body: makes its object move under gravity, velocity and spin, landing on, sliding
// along and coming to rest on the world's ground (a plane, or the surface a level installs). A
// kinematic body is moved by the game only; it still counts as a body for trigger events. The
// ground is the only solid thing: bodies pass through each other, and a body rests on the ground
// with its box collider even when that box is a trigger (a suitcase's only box is one).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/physics/BodyDynamics.h"
#include "platform/scene/Component.h"

namespace platform {

class BoxCollider;
class PhysicsWorld;
struct PhysicsStepContext;

enum class ForceMode {
    Force,           // N, spread over the next step, divided by the mass
    Acceleration,    // m/s², spread over the next step
    Impulse,         // N·s, at once, divided by the mass
    VelocityChange,  // m/s, at once
};

class RigidBody final : public Component {
public:
    // A thrown body spins at most this fast unless raised, which keeps tumbling readable.
    static constexpr float DefaultMaxAngularVelocity = 7.0f;  // rad/s

    bool IsKinematic() const { return is_kinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return use_gravity_; }
    void SetUseGravity(bool use_gravity);

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(const Vec3& velocity);
    // Radians per second about world axes. Each step clamps it to MaxAngularVelocity.
    Vec3 AngularVelocity() const { return angular_velocity_; }
    void SetAngularVelocity(const Vec3& angular_velocity);

    // Refused (logged, old value kept) when not a positive finite number.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    // Slowing per second of linear and angular speed; negative values count as zero.
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float AngularDrag() const { return angular_drag_; }
    void SetAngularDrag(float drag) { angular_drag_ = drag; }
    float MaxAngularVelocity() const { return max_angular_velocity_; }
    void SetMaxAngularVelocity(float rad_per_sec) { max_angular_velocity_ = rad_per_sec; }

    // Ignored by kinematic bodies; wakes a sleeping one.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // Puts the body there at the next physics step (kinematic or not).
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);
    // Puts the body there at once as a jump, not a move: the next step's trigger sweep starts
    // there, so nothing along the way is entered (a placement at a level start, say).
    void Teleport(const Vec3& position, const Quat& rotation);

    // A body at rest on the ground stops being simulated until something moves it: a new
    // velocity, a force, a change of the kinematic flag, or its transform moved by the game.
    bool IsSleeping() const { return sleeping_; }
    void Sleep();
    void WakeUp();

    // Fields: "IsKinematic", "UseGravity", "Mass", "Drag", "AngularDrag",
    // "MaxAngularVelocity", "Velocity", "AngularVelocity".
    void ReadFields(FieldReader& fields) override;

    void OnEnable() override;
    void OnDisable() override;
    ~RigidBody() override;

    static std::optional<std::string> MassProblem(float mass);

private:
    friend class PhysicsWorld;
    void Simulate(const PhysicsStepContext& context);
    bool NeedsStep() const { return !is_kinematic_ || pending_position_ || pending_rotation_; }
    void TellPhysics();
    void ApplyPendingMoves();
    void ClearAccumulatedForces();
    bool MovedWhileAsleep() const;
    void UpdateSleep(const BodyStepOutcome& outcome, float dt);
    // The box the body rests on: a solid box collider on its object before a trigger one,
    // before one on a child; null when there is none (the body is then a point).
    BoxCollider* ContactCollider() const;
    void Unregister();

    bool is_kinematic_ = false;
    bool use_gravity_ = true;
    Vec3 velocity_{0.0f};
    Vec3 angular_velocity_{0.0f};
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angular_drag_ = 0.05f;
    float max_angular_velocity_ = DefaultMaxAngularVelocity;

    Vec3 force_{0.0f};         // accumulated for the next step, N
    Vec3 acceleration_{0.0f};  // accumulated for the next step, m/s²
    Vec3 torque_{0.0f};        // accumulated for the next step, N·m
    Vec3 angular_acceleration_{0.0f};
    std::optional<Vec3> pending_position_;
    std::optional<Quat> pending_rotation_;

    bool sleeping_ = false;
    float still_time_ = 0.0f;  // s the body has been slow and supported
    Vec3 sleep_position_{0.0f};
    Quat sleep_rotation_ = IdentityQuat();
    bool reported_bad_state_ = false;
    GroundHint ground_hint_;  // where the ground under the body was found at its last step

    PhysicsWorld* physics_ = nullptr;  // set while registered
    std::uint32_t slot_ = 0;
    std::uint64_t jump_step_ = 0;  // the step whose trigger sweep a teleport cancels
};

}  // namespace platform
