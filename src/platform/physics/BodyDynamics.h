#pragma once
// One step of a free box against the ground, on plain values: forces, corner contacts solved as
// impulses (along the ground's normal under each corner, with a little restitution, and Coulomb
// friction across it), integration, then a lift out of the ground so that no corner ever ends a
// step below it.
#include "platform/core/Math.h"
#include "platform/physics/GroundSurface.h"

namespace platform {

struct BodyState {
    Vec3 Position{0.0f};             // centre of mass, world
    Quat Rotation = IdentityQuat();  // orientation of the box, world
    Vec3 Velocity{0.0f};
    Vec3 AngularVelocity{0.0f};  // rad/s, world axes
    GroundHint Ground;           // where the ground was found at the last step
};

struct BodyShape {
    Vec3 HalfExtents{0.0f};  // along the box axes; zero for a point
    float InverseMass = 1.0f;
    Vec3 InverseInertia{1.0f};  // principal, in the box axes

    // A solid box of uniform density; very thin sides are thickened for the inertia so that
    // a flat box does not spin up without bound.
    static BodyShape SolidBox(const Vec3& half_extents, float mass);
    // The angular velocity change for an angular impulse in world axes, the box turned by
    // `rotation`.
    Vec3 ApplyInverseInertia(const Quat& rotation, const Vec3& angular_impulse) const;
};

struct BodyStepSettings {
    float Dt = 0.02f;
    Vec3 Gravity{0.0f, -9.81f, 0.0f};
    bool UseGravity = true;
    const GroundSurface* Ground = nullptr;  // null: a horizontal plane at GroundHeight
    float GroundHeight = 0.0f;
    float Friction = 0.5f;
    float Restitution = 0.1f;
    float Drag = 0.0f;          // 1/s
    float AngularDrag = 0.05f;  // 1/s
    float MaxAngularVelocity = 7.0f;
};

struct BodyStepOutcome {
    int SupportCorners = 0;  // corners resting on the ground at the end of the step
    bool Touched = false;    // the ground pushed the body during the step
};

BodyStepOutcome StepBody(BodyState& state, const BodyShape& shape,
                         const BodyStepSettings& settings);

}  // namespace platform
