#pragma once
// The cargo plane behind the level-end tower, its deck marked with multiplier zones. The tower
// slides over the deck; the zone the runner comes to rest in sets the coin multiplier. Once the
// reward is counted the plane closes its cargo lids, shows its tail and takes off along its
// height curve; after its flying time it tells the level processor it has flown, which ends the
// level. The single instance is `Instance`.
#include <memory>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Material;
class MeshRenderer;
class SceneObject;
class Transform;
}  // namespace platform

class CBonusPlane : public platform::Component {
public:
    static inline platform::Ref<CBonusPlane> Instance;

    // The plane's parts ("PlaneLidLeft", "PlaneLidRight", "PlaneTail", "PlaneTailHead",
    // "LeftWall", "LeftWing") and "PlaneYPos", the vertical speed factor over the normalised
    // flight time.
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The factor of the first zone (in list order) that holds `point`'s z; the first zone's
    // factor when none does.
    float GetMultiplierFactor(const platform::Vec3& point) const;
    // Whether `point` is in the last zone; never with fewer than two boundaries.
    bool GetIsOnLastMultiplierPoint(const platform::Vec3& point) const;
    // Listener of the tower's fall-and-reward list: starts the take-off.
    void ExecuteFly();

    bool GetIsReadyToFly() const { return IsReadyToFly; }
    bool GetIsTailOpened() const { return IsTailOpened; }
    float GetPassTimeAfterStartSec() const { return PassTimeAfterStartSec; }
    const std::vector<platform::Ref<platform::Transform>>& GetMultiplierTransformList() const {
        return MultiplierTransformList;
    }

    // Zone i has the factor FirstZoneFactor + ZoneFactorStep * i.
    static constexpr float FirstZoneFactor = 1.2f;
    static constexpr float ZoneFactorStep = 0.2f;
    static constexpr float LidsCloseSec = 0.45f;
    static constexpr float ForwardSpeedMeterSec = 40.0f;
    static constexpr float ClimbSpeedMeterSec = 5.0f;

    platform::Ref<platform::SceneObject> PlaneLidLeft;   // per scene
    platform::Ref<platform::SceneObject> PlaneLidRight;  // per scene
    platform::Ref<platform::SceneObject> PlaneTail;      // per scene
    platform::Ref<platform::SceneObject> PlaneTailHead;  // per scene
    platform::Ref<platform::SceneObject> LeftWall;       // per scene
    platform::Ref<platform::SceneObject> LeftWing;       // per scene
    platform::AnimationCurve PlaneYPos;                  // per scene

private:
    platform::Routine CloseLidsCr();
    void Fly();
    // The zone boundaries' world z, in list order.
    float BoundaryZ(std::size_t index) const;

    bool IsReadyToFly = false;
    bool IsTailOpened = false;
    float PassTimeAfterStartSec = 0.0f;
    float FlyingTimeSec = 2.0f;
    std::vector<platform::Ref<platform::Transform>> MultiplierTransformList;
    platform::Ref<platform::MeshRenderer> LeftWallRenderer;
    platform::Ref<platform::MeshRenderer> LeftWingRenderer;
    std::shared_ptr<platform::Material> PlaneMat;
};
