#include "platform/physics/BodyDynamics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {

namespace {

using Mat3 = glm::mat3;

constexpr int SolverIterations = 10;
constexpr float LookAheadMargin = 0.02f;  // m; corners this far beyond their reach are skipped
constexpr float TouchDistance = 0.005f;   // m; closer corners are in contact
constexpr float BounceSpeed = 0.5f;       // m/s; slower impacts do not bounce
constexpr float SupportDistance = 0.01f;  // m; corners this close carry the body at rest
constexpr float MinInertiaSide = 0.02f;   // m

struct Contact {
    Vec3 Arm{0.0f};  // from the centre of mass to the corner
    // The ground's normal under the corner and two directions across it.
    Vec3 Normal = WorldUp;
    Vec3 TangentA = WorldRight;
    Vec3 TangentB = WorldForward;
    float Target = 0.0f;  // lowest allowed normal velocity of the corner after the solve
    float NormalMass = 0.0f;
    float TangentMassA = 0.0f;
    float TangentMassB = 0.0f;
    float NormalImpulse = 0.0f;
    Vec2 FrictionImpulse{0.0f};
};

// Two directions across the ground, at right angles; on level ground exactly the world's x and
// z, so that a flat ground gives the same numbers as it always did.
void TangentsOf(const Vec3& normal, Vec3& a, Vec3& b) {
    Vec3 across = glm::cross(normal, WorldForward);
    if (glm::dot(across, across) < 1e-6f) across = glm::cross(WorldRight, normal);
    a = glm::normalize(across);
    b = glm::cross(a, normal);
}

std::array<Vec3, 8> CornerArms(const Mat3& rotation, const Vec3& half) {
    std::array<Vec3, 8> arms;
    for (int k = 0; k < 8; ++k) {
        const Vec3 signs((k & 1) ? 1.0f : -1.0f, (k & 2) ? 1.0f : -1.0f, (k & 4) ? 1.0f : -1.0f);
        arms[k] = rotation * (signs * half);
    }
    return arms;
}

float EffectiveMass(const Vec3& arm, const Vec3& dir, float inverse_mass, const Mat3& inv_inertia) {
    const Vec3 rn = glm::cross(arm, dir);
    const float k = inverse_mass + glm::dot(rn, inv_inertia * rn);
    return k > 0.0f ? 1.0f / k : 0.0f;
}

class ContactSolver {
public:
    ContactSolver(BodyState& state, const BodyShape& shape, const Mat3& inv_inertia)
        : state_(state), shape_(shape), inv_inertia_(inv_inertia) {}

    void Add(const Vec3& arm, const Vec3& normal, float target) {
        Contact& c = contacts_[count_++];
        c.Arm = arm;
        c.Normal = normal;
        TangentsOf(normal, c.TangentA, c.TangentB);
        c.Target = target;
        c.NormalMass = EffectiveMass(arm, c.Normal, shape_.InverseMass, inv_inertia_);
        c.TangentMassA = EffectiveMass(arm, c.TangentA, shape_.InverseMass, inv_inertia_);
        c.TangentMassB = EffectiveMass(arm, c.TangentB, shape_.InverseMass, inv_inertia_);
    }

    // Sequential impulses: each pass corrects every contact against the others' latest push.
    bool Solve(float friction) {
        bool pushed = false;
        for (int it = 0; it < SolverIterations; ++it) {
            for (int i = 0; i < count_; ++i) {
                Contact& c = contacts_[i];
                const float vn = glm::dot(PointVelocity(c.Arm), c.Normal);
                const float total =
                    std::max(c.NormalImpulse + (c.Target - vn) * c.NormalMass, 0.0f);
                const float dn = total - c.NormalImpulse;
                c.NormalImpulse = total;
                Apply(c.Arm, c.Normal * dn);

                const Vec3 v = PointVelocity(c.Arm);
                Vec2 f = c.FrictionImpulse + Vec2(-glm::dot(v, c.TangentA) * c.TangentMassA,
                                                  -glm::dot(v, c.TangentB) * c.TangentMassB);
                const float limit = friction * c.NormalImpulse;
                const float len = glm::length(f);
                if (len > limit) f *= len > 0.0f ? limit / len : 0.0f;
                const Vec2 df = f - c.FrictionImpulse;
                c.FrictionImpulse = f;
                Apply(c.Arm, c.TangentA * df.x + c.TangentB * df.y);
            }
        }
        for (int i = 0; i < count_; ++i) pushed = pushed || contacts_[i].NormalImpulse > 0.0f;
        return pushed;
    }

private:
    Vec3 PointVelocity(const Vec3& arm) const {
        return state_.Velocity + glm::cross(state_.AngularVelocity, arm);
    }
    void Apply(const Vec3& arm, const Vec3& impulse) {
        state_.Velocity += impulse * shape_.InverseMass;
        state_.AngularVelocity += inv_inertia_ * glm::cross(arm, impulse);
    }

    BodyState& state_;
    const BodyShape& shape_;
    Mat3 inv_inertia_;
    std::array<Contact, 8> contacts_{};
    int count_ = 0;
};

void ApplyForces(BodyState& state, const BodyStepSettings& s) {
    if (s.UseGravity) state.Velocity += s.Gravity * s.Dt;
    state.Velocity *= 1.0f / (1.0f + std::max(s.Drag, 0.0f) * s.Dt);
    state.AngularVelocity *= 1.0f / (1.0f + std::max(s.AngularDrag, 0.0f) * s.Dt);
    const float spin = glm::length(state.AngularVelocity);
    if (spin > s.MaxAngularVelocity && spin > 0.0f) {
        state.AngularVelocity *= std::max(s.MaxAngularVelocity, 0.0f) / spin;
    }
}

// Corners that may reach the ground under them within the step become contacts. One still
// above may approach until it touches (a look-ahead contact: no impulse unless it would pass
// through); one already touching may only leave, with a small bounce after a hard impact. The
// gap is measured to the ground's tangent plane under the corner, along its normal.
bool SolveGroundContacts(BodyState& state, const BodyShape& shape, const GroundSurface& ground,
                         const BodyStepSettings& s) {
    const Mat3 rotation = glm::mat3_cast(state.Rotation);
    Mat3 principal(1.0f);
    for (int i = 0; i < 3; ++i) principal[i][i] = shape.InverseInertia[i];
    const Mat3 inv_inertia = rotation * principal * glm::transpose(rotation);
    ContactSolver solver(state, shape, inv_inertia);
    const float speed = glm::length(state.Velocity);
    const float spin = glm::length(state.AngularVelocity);
    for (const Vec3& arm : CornerArms(rotation, shape.HalfExtents)) {
        const Vec3 corner = state.Position + arm;
        const GroundPoint under = ground.Under(corner, state.Ground);
        const float gap = (corner.y - under.Height) * under.Normal.y;
        const float reach = (speed + spin * glm::length(arm)) * s.Dt + LookAheadMargin;
        if (gap > reach) continue;
        const float vn =
            glm::dot(state.Velocity + glm::cross(state.AngularVelocity, arm), under.Normal);
        float target = -std::max(gap, 0.0f) / s.Dt;
        if (gap <= TouchDistance && vn < -BounceSpeed) target = -s.Restitution * vn;
        solver.Add(arm, under.Normal, target);
    }
    return solver.Solve(std::max(s.Friction, 0.0f));
}

void Integrate(BodyState& state, float dt) {
    state.Position += state.Velocity * dt;
    const float spin = glm::length(state.AngularVelocity);
    if (spin * dt > 0.0f) {
        const Quat turn = glm::angleAxis(spin * dt, state.AngularVelocity / spin);
        state.Rotation = glm::normalize(turn * state.Rotation);
    }
}

// Lifts the body straight up until no corner is below the ground under it (the ground under a
// corner does not change as it rises); returns the corners resting on the ground.
int LiftOutOfGround(BodyState& state, const BodyShape& shape, const GroundSurface& ground) {
    const auto arms = CornerArms(glm::mat3_cast(state.Rotation), shape.HalfExtents);
    std::array<GroundPoint, 8> under;
    float lowest_allowed = -std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < arms.size(); ++k) {
        under[k] = ground.Under(state.Position + arms[k], state.Ground);
        lowest_allowed = std::max(lowest_allowed, under[k].Height - arms[k].y);
    }
    if (state.Position.y < lowest_allowed) state.Position.y = lowest_allowed;
    int support = 0;
    for (std::size_t k = 0; k < arms.size(); ++k) {
        const float gap = (state.Position.y + arms[k].y - under[k].Height) * under[k].Normal.y;
        if (gap < SupportDistance) ++support;
    }
    return support;
}

}  // namespace

BodyShape BodyShape::SolidBox(const Vec3& half_extents, float mass) {
    BodyShape shape;
    shape.HalfExtents = glm::abs(half_extents);
    shape.InverseMass = 1.0f / mass;
    const Vec3 side = glm::max(shape.HalfExtents * 2.0f, Vec3(MinInertiaSide));
    const Vec3 sq = side * side;
    const Vec3 inertia = Vec3(sq.y + sq.z, sq.x + sq.z, sq.x + sq.y) * (mass / 12.0f);
    shape.InverseInertia = 1.0f / inertia;
    return shape;
}

Vec3 BodyShape::ApplyInverseInertia(const Quat& rotation, const Vec3& angular_impulse) const {
    const Vec3 local = glm::inverse(rotation) * angular_impulse;
    return rotation * (local * InverseInertia);
}

BodyStepOutcome StepBody(BodyState& state, const BodyShape& shape,
                         const BodyStepSettings& settings) {
    const FlatGround plane(settings.GroundHeight);
    const GroundSurface& ground = settings.Ground ? *settings.Ground : plane;
    BodyStepOutcome outcome;
    ApplyForces(state, settings);
    outcome.Touched = SolveGroundContacts(state, shape, ground, settings);
    Integrate(state, settings.Dt);
    outcome.SupportCorners = LiftOutOfGround(state, shape, ground);
    return outcome;
}

}  // namespace platform
