#pragma once
// A scene object's track: control points from content (local to the object), built into a
// TrackSpline in world space when the object wakes. Levels tag the object "Spline".
#include <vector>

#include "platform/scene/Component.h"
#include "platform/spline/TrackSpline.h"

namespace platform {

class TrackSplineComponent : public Component {
public:
    // The built track on the object of `user` (a component that works on its track, such as
    // the road), or null after logging that `user_type` there has none: no TrackSplineComponent
    // with points listed before it. `consequence` ends the line (what happens instead).
    static const TrackSplineComponent* BuiltBeside(const Component& user, const char* user_type,
                                                   const char* consequence = "");

    void ReadFields(FieldReader& fields) override;
    void Awake() override;

    // Replaces the control points (local to the object) and rebuilds the track now.
    void SetControlPoints(std::vector<TrackControlPoint> points);
    const std::vector<TrackControlPoint>& ControlPoints() const { return points_; }

    bool IsInitialised() const { return spline_.IsInitialised(); }
    const TrackSpline& Spline() const { return spline_; }

private:
    void Rebuild();

    std::vector<TrackControlPoint> points_;
    bool closed_ = false;
    TrackSpline spline_;
};

}  // namespace platform
