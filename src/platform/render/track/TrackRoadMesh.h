#pragma once
// The road of a track, swept along its spline: a flat surface with a dashed centre line, a
// raised curb on each edge (striped, the way runner games mark their edges) and a slab below,
// so that a road over a slope or a dip still looks solid. Texture v runs along the road
// (metres / width), u across the surface, for a road texture that scrolls or repeats.
#include "platform/core/Math.h"
#include "platform/render/MeshData.h"
#include "platform/spline/TrackSpline.h"

namespace platform {

struct TrackRoadStyle {
    float Width = 6.0f;  // the drivable surface between the curbs
    float CurbWidth = 0.4f;
    float CurbHeight = 0.2f;
    float Thickness = 0.6f;    // of the slab below the surface
    float StepMeter = 1.0f;    // sample spacing along the track
    float StripeMeter = 2.0f;  // curb stripes and centre dashes
    float LineWidth = 0.25f;   // of the centre line
    Vec4 RoadColor{0.36f, 0.38f, 0.45f, 1.0f};
    Vec4 LineColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 CurbColor{0.93f, 0.26f, 0.24f, 1.0f};
    Vec4 CurbAltColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 SideColor{0.27f, 0.29f, 0.35f, 1.0f};
};

class TrackRoadMesh {
public:
    // The road in the frame that `world_to_local` maps into (the road object's own).
    static MeshData Build(const TrackSpline& spline, const TrackRoadStyle& style,
                          const Mat4& world_to_local = Mat4(1.0f));
};

}  // namespace platform
