#include "gameplay/runner/CRunnerPose.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/NameHash.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using platform::Vec3;

const std::array<const char*, CRunnerPose::JointCount> CRunnerPose::JointPaths = {
    "Hips",      "Hips/Torso", "Hips/Torso/Head", "Hips/Torso/ArmL", "Hips/Torso/ArmR",
    "Hips/LegL", "Hips/LegR"};

namespace {

using EJoint = CRunnerPose::EJoint;
using SPose = CRunnerPose::SPose;

constexpr float TwoPi = 2.0f * platform::Pi;
constexpr int RunHash = platform::NameHash("Run");
constexpr int SurfHash = platform::NameHash("Surf");
// The pose clock wraps after a whole number of breaths and rocks, so it never jumps.
constexpr float ClockWrapSec = 1000.0f;
// From the hip pivot to the sole: a leg turned by a degrees lifts its foot by
// LegLength (1 - cos a), so the hips sink by as much to keep the feet on the ground.
constexpr float LegLengthMeter = 0.7f;

Vec3& Turn(SPose& pose, EJoint joint) { return pose.TurnDeg[static_cast<std::size_t>(joint)]; }

float HipsDropFor(float leg_turn_deg) {
    return -LegLengthMeter * (1.0f - std::cos(leg_turn_deg * platform::Deg2Rad));
}

// Standing: a slow breath lifts the chest and lets the arms float out a little.
SPose IdlePose(float clock_sec) {
    const float breath = std::sin(TwoPi * 0.3f * clock_sec);
    SPose pose;
    Turn(pose, EJoint::Torso) = Vec3(1.5f * breath - 1.0f, 0.0f, 0.0f);
    Turn(pose, EJoint::Head) = Vec3(-1.0f * breath, 0.0f, 0.0f);
    Turn(pose, EJoint::ArmL) = Vec3(0.0f, 0.0f, -2.0f * (1.0f + breath));
    Turn(pose, EJoint::ArmR) = Vec3(0.0f, 0.0f, 2.0f * (1.0f + breath));
    pose.HipsShiftMeter.y = 0.006f * breath;
    return pose;
}

// Running, pushing the trolley: the legs swing front to back, each arm against its leg around a
// forward reach, the hips twist with the stride and the shoulders against them. The body is
// lowest when the legs are furthest apart and floats a little as they pass.
SPose RunPose(float phase_rad) {
    constexpr float LegSwingDeg = 28.0f;
    constexpr float ArmReachDeg = -40.0f;  // a negative turn about x swings a limb forward
    constexpr float ArmSwingDeg = 24.0f;
    const float swing = std::sin(phase_rad);
    const float pass = std::cos(phase_rad);
    SPose pose;
    Turn(pose, EJoint::LegL) = Vec3(-LegSwingDeg * swing, 0.0f, 0.0f);
    Turn(pose, EJoint::LegR) = Vec3(LegSwingDeg * swing, 0.0f, 0.0f);
    Turn(pose, EJoint::ArmL) = Vec3(ArmReachDeg + ArmSwingDeg * swing, 0.0f, 0.0f);
    Turn(pose, EJoint::ArmR) = Vec3(ArmReachDeg - ArmSwingDeg * swing, 0.0f, 0.0f);
    Turn(pose, EJoint::Hips) = Vec3(0.0f, 6.0f * swing, 0.0f);
    Turn(pose, EJoint::Torso) = Vec3(10.0f, -9.0f * swing, 0.0f);
    Turn(pose, EJoint::Head) = Vec3(-8.0f, 3.0f * swing, 0.0f);
    pose.HipsShiftMeter.y = HipsDropFor(LegSwingDeg * swing) + 0.03f * pass * pass;
    return pose;
}

// Riding the tower: side-on to the track, knees wide, crouched, arms out and rocking like a
// see-saw to keep the balance, the head turned to look ahead.
SPose SurfPose(float clock_sec) {
    constexpr float StanceDeg = 34.0f;
    const float rock = std::sin(TwoPi * 0.7f * clock_sec);
    SPose pose;
    Turn(pose, EJoint::Hips) = Vec3(0.0f, 65.0f, 0.0f);
    Turn(pose, EJoint::LegL) = Vec3(0.0f, 0.0f, -StanceDeg);
    Turn(pose, EJoint::LegR) = Vec3(0.0f, 0.0f, StanceDeg);
    Turn(pose, EJoint::Torso) = Vec3(18.0f, -25.0f, 4.0f * rock);
    Turn(pose, EJoint::Head) = Vec3(-12.0f, -32.0f, -3.0f * rock);
    Turn(pose, EJoint::ArmL) = Vec3(-15.0f, 0.0f, -72.0f + 9.0f * rock);
    Turn(pose, EJoint::ArmR) = Vec3(10.0f, 0.0f, 72.0f + 9.0f * rock);
    pose.HipsShiftMeter.y = HipsDropFor(StanceDeg);
    return pose;
}

float SmoothStep(float t) {
    t = platform::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float CRunnerPose::PoseWeight(EPoseKind kind) const {
    return weights_[static_cast<std::size_t>(kind)];
}

void CRunnerPose::ReadFields(platform::FieldReader& fields) {
    const auto not_positive = [](float v) -> std::optional<std::string> {
        if (v > 0.0f) return std::nullopt;
        return "must be greater than 0";
    };
    fields.ReadChecked("StepsPerSec", StepsPerSec, not_positive);
    fields.ReadChecked("BlendSec", BlendSec, not_positive);
}

void CRunnerPose::Awake() {
    animator_ = GetComponent<platform::Animator>();
    if (!animator_) {
        platform::Log::Error("CRunnerPose on '" + Name() +
                             "': no Animator on its object; the runner stays idle");
    }
    FindBody();
    weights_ = {};
    weights_[static_cast<std::size_t>(WantedPose())] = 1.0f;
    ShowBoard();
    Apply(BlendedPose());
}

void CRunnerPose::FindBody() {
    const platform::Transform& self = GetTransform();
    std::string missing;
    const auto find = [&self, &missing](const char* path) {
        platform::Transform* part = self.Find(path);
        if (!part) missing += std::string(missing.empty() ? "" : ", ") + path;
        return part;
    };
    for (std::size_t j = 0; j < JointPaths.size(); ++j) {
        if (platform::Transform* joint = find(JointPaths[j])) {
            joints_[j] = joint;
            rest_rotations_[j] = joint->LocalRotation();
        }
    }
    if (const platform::Transform* hips = Hips()) hips_rest_position_ = hips->LocalPosition();
    if (platform::Transform* board = find(BoardPath)) {
        board_ = &board->GetSceneObject();
        board_rest_scale_ = board->LocalScale();
    }
    if (!missing.empty()) {
        platform::Log::Error("CRunnerPose on '" + Name() + "': no child " + missing +
                             "; those parts stay as they are");
    }
}

platform::Transform* CRunnerPose::Hips() const {
    return joints_[static_cast<std::size_t>(EJoint::Hips)].Get();
}

CRunnerPose::EPoseKind CRunnerPose::WantedPose() const {
    const platform::Animator* animator = animator_.Get();
    if (!animator) return EPoseKind::Idle;
    if (animator->GetBool(SurfHash)) return EPoseKind::Surf;
    if (animator->GetBool(RunHash)) return EPoseKind::Run;
    return EPoseKind::Idle;
}

void CRunnerPose::LateUpdate() {
    const platform::Animator* animator = animator_.Get();
    const float delta_sec = Time().DeltaTime() * (animator ? animator->Speed() : 1.0f);
    clock_sec_ = std::fmod(clock_sec_ + delta_sec, ClockWrapSec);
    // Two steps to a stride cycle.
    stride_phase_rad_ =
        std::fmod(stride_phase_rad_ + delta_sec * StepsPerSec * platform::Pi, TwoPi);
    MoveWeightsTowards(WantedPose(), delta_sec);
    ShowBoard();
    Apply(BlendedPose());
}

void CRunnerPose::MoveWeightsTowards(EPoseKind wanted, float delta_sec) {
    const float step = delta_sec / BlendSec;
    for (std::size_t k = 0; k < weights_.size(); ++k) {
        const float target = k == static_cast<std::size_t>(wanted) ? 1.0f : 0.0f;
        const float gap = target - weights_[k];
        weights_[k] += std::clamp(gap, -step, step);
    }
}

CRunnerPose::SPose CRunnerPose::BlendedPose() const {
    const SPose poses[PoseKindCount] = {IdlePose(clock_sec_), RunPose(stride_phase_rad_),
                                        SurfPose(clock_sec_)};
    // Weights that part from and head for different poses need not add up to 1 in between.
    float total = 0.0f;
    for (const float w : weights_) total += SmoothStep(w);
    SPose blended;
    if (total <= 0.0f) return blended;
    for (std::size_t k = 0; k < weights_.size(); ++k) {
        const float share = SmoothStep(weights_[k]) / total;
        if (share == 0.0f) continue;
        for (std::size_t j = 0; j < blended.TurnDeg.size(); ++j) {
            blended.TurnDeg[j] += poses[k].TurnDeg[j] * share;
        }
        blended.HipsShiftMeter += poses[k].HipsShiftMeter * share;
    }
    return blended;
}

void CRunnerPose::Apply(const SPose& pose) {
    for (std::size_t j = 0; j < joints_.size(); ++j) {
        if (platform::Transform* joint = joints_[j].Get()) {
            joint->SetLocalRotation(rest_rotations_[j] *
                                    platform::QuatFromEulerDeg(pose.TurnDeg[j]));
        }
    }
    if (platform::Transform* hips = Hips()) {
        hips->SetLocalPosition(hips_rest_position_ + pose.HipsShiftMeter);
    }
}

void CRunnerPose::ShowBoard() {
    platform::SceneObject* board = board_.Get();
    if (!board) return;
    const float surf = PoseWeight(EPoseKind::Surf);
    const bool shown = surf > 0.0f;
    if (board->ActiveSelf() != shown) board->SetActive(shown);
    // It grows under the feet as the surf pose blends in, and shrinks away as it blends out.
    if (shown) board->GetTransform().SetLocalScale(board_rest_scale_ * SmoothStep(surf));
}
