#pragma once
// Moves a scene object (the runner) along the level's track at a forward and a lateral speed:
// it follows the track's smoothed, flattened direction, stays within the road's sideways bound
// and faces along the track.
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
class TrackSplineComponent;
}  // namespace platform

class CSplineMovementController {
public:
    // Takes the track of the level processor.
    explicit CSplineMovementController(platform::SceneObject& obj);

    void UpdatePosition(float forward_speed_meter_sec, float horizontal_speed_meter_sec);
    // The raw track tangent at the nearest point to the object, neither smoothed nor flattened.
    platform::Vec3 GetCurrentTangent() const;
    float GetTF() const;

    static constexpr float LimitDistanceRightFromSpline = 4.4f;

private:
    struct TrackVectors {
        platform::Vec3 Tangent;
        platform::Vec3 Right;
    };
    // Tangent averaged over two metres of track and laid flat, and the right vector with it.
    TrackVectors SmoothedVectorsAt(float tf) const;
    // The height of the track under `position`, or `position.y` without a track.
    float TrackHeightUnder(const platform::Vec3& position) const;

    platform::Ref<platform::TrackSplineComponent> Spline;
    platform::Ref<platform::SceneObject> Obj;
};
