/*
 * Advances one scene object along the track by a step of speed times frame time. Each
 * UpdatePosition finds the nearest track point, takes a smoothed level direction there, moves,
 * bounds the result sideways, puts it at the track's height and turns it to face along the
 * direction. The object and the track are held as Refs and looked up again at each use, so either
 * may be absent: without the object nothing moves, and without a track the world axes stand in.
 */
#include "gameplay/runner/CSplineMovementController.h"

#include <algorithm>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"

using platform::Vec3;

namespace {

// Gives null both for a missing component and for one not yet initialised, so callers need a
// single test before they fall back.
const platform::TrackSpline* TrackOf(const platform::Ref<platform::TrackSplineComponent>& spline) {
    const platform::TrackSplineComponent* component = spline.Get();
    return component && component->IsInitialised() ? &component->Spline() : nullptr;
}

}  // namespace

CSplineMovementController::CSplineMovementController(platform::SceneObject& obj) : Obj(&obj) {
    if (const auto* processor =
            CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get()) {
        Spline = processor->Spline;
    }
}

void CSplineMovementController::UpdatePosition(float forward_speed_meter_sec,
                                               float horizontal_speed_meter_sec) {
    platform::SceneObject* obj = Obj.Get();
    if (!obj) return;
    platform::Transform& transform = obj->GetTransform();
    Vec3 position = transform.Position();
    const TrackVectors vectors = SmoothedVectorsAt(GetTF());
    const float dt = obj->GetWorld().Time().DeltaTime();
    position +=
        (vectors.Tangent * forward_speed_meter_sec + vectors.Right * horizontal_speed_meter_sec) *
        dt;
    // The bound is on world x, 4.4 m either side of zero. It comes before the height lookup, so
    // the height belongs to the final sideways position.
    position.x =
        std::clamp(position.x, -LimitDistanceRightFromSpline, LimitDistanceRightFromSpline);
    // The flattened direction never climbs, so the runner takes the road's height where it is:
    // on a level track this changes nothing, on a slope it keeps the feet on the road.
    position.y = TrackHeightUnder(position);
    transform.SetPosition(position);
    transform.LookAt(position + vectors.Tangent, platform::WorldUp);
}

CSplineMovementController::TrackVectors CSplineMovementController::SmoothedVectorsAt(
    float tf) const {
    const platform::TrackSpline* track = TrackOf(Spline);
    if (!track) return {platform::WorldForward, platform::WorldRight};
    const float d = std::clamp(track->TfToDistance(tf), 0.0f, track->Length());
    Vec3 tangent(0.0f);
    // Five samples, half a metre apart, round off sharp bends in the direction.
    for (const float step : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        tangent += track->TangentAtDistance(d + step);
    }
    tangent /= 5.0f;
    tangent.y = 0.0f;
    // Normalising after y is cleared keeps the full forward speed over the ground: a tangent of
    // (0, 0.6, 0.8) becomes (0, 0, 1), not (0, 0, 0.8).
    tangent = platform::NormalizedOr(tangent, platform::WorldForward);
    const Vec3 up = track->UpAtTf(tf);
    // The operand order sets the sign: up (0, 1, 0) with tangent (0, 0, 1) gives (1, 0, 0), and
    // swapping them would mirror the lateral speed.
    const Vec3 right = platform::NormalizedOr(glm::cross(up, tangent), platform::WorldRight);
    return {tangent, right};
}

float CSplineMovementController::TrackHeightUnder(const Vec3& position) const {
    const platform::TrackSpline* track = TrackOf(Spline);
    return track ? track->Project(position).Point.y : position.y;
}

Vec3 CSplineMovementController::GetCurrentTangent() const {
    const platform::TrackSpline* track = TrackOf(Spline);
    const platform::SceneObject* obj = Obj.Get();
    if (!track || !obj) return platform::WorldForward;
    return track->TangentAtTf(track->NearestTf(obj->GetTransform().Position()));
}

float CSplineMovementController::GetTF() const {
    const platform::TrackSpline* track = TrackOf(Spline);
    const platform::SceneObject* obj = Obj.Get();
    if (!track || !obj) return 0.0f;
    return track->NearestTf(obj->GetTransform().Position());
}
