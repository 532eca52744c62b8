#pragma once
// A coarse grid over the ground plane (x, z) marking the cells a track's road may cover, and
// whether the track passes a cell once or more than once (a bend that comes back, the seam of a
// loop). A ground query over the field around the road is thus answered without looking for
// the track at all, and one near a single pass of it knows that the part of the track it
// followed is the only one there. It errs on the side of the road: a marked cell may hold none.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/spline/TrackSpline.h"

namespace platform {

class RoadFootprint {
public:
    // Covers nothing.
    RoadFootprint() = default;
    RoadFootprint(const TrackSpline& spline, float half_width);

    enum class Coverage : std::uint8_t { None, OnePass, SeveralPasses };
    Coverage At(float x, float z) const;
    float CellSize() const { return cell_; }

private:
    // Marks the cells within `reach` of the sample `index` of the track.
    void Mark(const Vec3& centre, float reach, int index, std::vector<int>& last_marked_by);

    Vec2 origin_{0.0f};
    float cell_ = 1.0f;
    float inv_cell_ = 1.0f;
    int nx_ = 0;
    int nz_ = 0;
    std::vector<Coverage> cells_;  // row by row along x
};

}  // namespace platform
