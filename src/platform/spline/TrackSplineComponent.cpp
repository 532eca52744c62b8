/*
 * Keeps a track's control points in the object's local space and derives a world-space spline from
 * them, on waking and whenever the points are replaced. The spline is a snapshot: a later change
 * to the transform, the name or the closed flag shows only after another rebuild.
 */
#include "platform/spline/TrackSplineComponent.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {

void TrackSplineComponent::ReadFields(FieldReader& fields) {
    fields.Read("Closed", closed_);
    // An override lists the whole track again rather than patching a template's points.
    std::vector<TrackControlPoint> read;
    fields.ReadArray("Points", [&read](FieldReader& entry, std::size_t) {
        TrackControlPoint point;
        entry.Read("Position", point.Position);
        entry.Read("RollDeg", point.RollDeg);
        read.push_back(point);
    });
    // A missing or empty list keeps the points already held.
    if (!read.empty()) points_ = std::move(read);
}

const TrackSplineComponent* TrackSplineComponent::BuiltBeside(const Component& user,
                                                              const char* user_type,
                                                              const char* consequence) {
    const TrackSplineComponent* track = user.GetComponent<TrackSplineComponent>();
    // A component whose spline is not built, because it has yet to wake or its points were
    // refused, counts as no track.
    if (track && track->IsInitialised()) return track;
    const std::string type(user_type);
    Log::Error(type + " on '" + user.Name() + "': no built track beside it (a " +
               "TrackSplineComponent with points, listed before the " + type + ")" + consequence);
    return nullptr;
}

void TrackSplineComponent::Awake() { Rebuild(); }

void TrackSplineComponent::SetControlPoints(std::vector<TrackControlPoint> points) {
    points_ = std::move(points);
    Rebuild();
}

void TrackSplineComponent::Rebuild() {
    // Drops any earlier track without the error that TrackSpline logs for too few points.
    if (points_.empty()) {
        spline_ = TrackSpline();
        return;
    }
    // Works on a copy: points_ stays local, so a second rebuild does not apply the transform
    // twice.
    std::vector<TrackControlPoint> world = points_;
    const Transform& transform = GetTransform();
    for (TrackControlPoint& point : world)
        point.Position = transform.TransformPoint(point.Position);
    TrackSplineSettings settings;
    settings.Closed = closed_;
    settings.Label = GetSceneObject().Name();
    spline_ = TrackSpline(world, settings);
}

}  // namespace platform
