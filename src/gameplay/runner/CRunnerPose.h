#pragma once
// The runner's procedural pose. It reads the bools "Run" and "Surf" of the Animator on its object
// and turns the joints of the runner's body (templates/RunnerBody.json) every frame: idle (gentle
// breathing), run (legs and arms swinging in opposition, the body bobbing) or surf (crouched on the
// board, arms out for balance; "Surf" wins over "Run"). A change of pose blends over BlendSec, and
// the board shows only while the surf pose has a part in the blend. Time is the engine's frame
// time times the animator's speed, so a run with a fixed frame time poses the same every time.
#include <array>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class SceneObject;
class Transform;
}  // namespace platform

class CRunnerPose : public platform::Component {
public:
    enum class EJoint { Hips, Torso, Head, ArmL, ArmR, LegL, LegR };
    static constexpr int JointCount = 7;
    // Each joint's path below the pose's object, in EJoint order.
    static const std::array<const char*, JointCount> JointPaths;
    static constexpr const char* BoardPath = "Board";

    // A pose as turns away from the rest pose (Euler degrees, per joint) and the hips' shift.
    struct SPose {
        std::array<platform::Vec3, JointCount> TurnDeg{};
        platform::Vec3 HipsShiftMeter{0.0f};
    };
    enum class EPoseKind { Idle, Run, Surf };
    static constexpr int PoseKindCount = 3;

    float StepsPerSec = 2.5f;  // running steps; a stride cycle is two of them
    float BlendSec = 0.2f;

    // The share of each pose in what is shown now (they add up to 1).
    float PoseWeight(EPoseKind kind) const;

    // Fields: "StepsPerSec", "BlendSec".
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void LateUpdate() override;

private:
    void FindBody();
    platform::Transform* Hips() const;
    EPoseKind WantedPose() const;
    void MoveWeightsTowards(EPoseKind wanted, float delta_sec);
    SPose BlendedPose() const;
    void Apply(const SPose& pose);
    void ShowBoard();

    platform::Ref<platform::Animator> animator_;
    std::array<platform::Ref<platform::Transform>, JointCount> joints_;
    std::array<platform::Quat, JointCount> rest_rotations_{};
    platform::Vec3 hips_rest_position_{0.0f};
    platform::Ref<platform::SceneObject> board_;
    platform::Vec3 board_rest_scale_{1.0f};

    std::array<float, PoseKindCount> weights_{1.0f, 0.0f, 0.0f};
    float clock_sec_ = 0.0f;  // the pose's own time, for breathing and balance
    float stride_phase_rad_ = 0.0f;
};
