#pragma once
// The object the follow camera tracks. From game start it keeps the offset it had to the runner
// then and faces along the track with a fixed tilt, so the camera follows the steering and climbs
// with the runner.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class TrackSplineComponent;
}

class CCameraTargetMovementController : public platform::Component {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void OnGameStart();

    platform::Ref<platform::SceneObject> TargetTransform;
    platform::Ref<platform::TrackSplineComponent> Spline;
    bool IsGameStarted = false;
    bool IsGameEnded = false;
    platform::Vec3 InitialPositionOffset{0.0f};
    float InitialRotationX = 0.0f;
};
