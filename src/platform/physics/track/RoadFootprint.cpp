/*
 * Turns a track's road into a grid once, at construction, so that a lookup is a single array read.
 * The constructor walks the spline twice: coarsely for the bounding box that fixes cell size,
 * origin and dimensions, then finely to mark cells. Mark and At share that origin and inverse cell
 * size, so these must be set before the second walk.
 */
#include "platform/physics/track/RoadFootprint.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float MinCellMeter = 1.0f;
// A track spanning a larger area gets larger cells instead of more of them (about 64 KB at most).
constexpr float MaxCells = 65536.0f;
}  // namespace

RoadFootprint::RoadFootprint(const TrackSpline& spline, float half_width) {
    // The negated test also refuses a NaN width; the grid then stays 0 by 0 and At gives None
    // everywhere.
    if (!spline.IsInitialised() || !(half_width > 0.0f)) return;
    // Sampled every half cell, the road lies within its half width and a cell of a sample.
    const auto samples_at = [&spline](float spacing) {
        // At least one step, so the loops never divide by zero; 10.2 m at 1 m spacing gives 11
        // steps, hence 12 samples.
        return std::max(1, static_cast<int>(std::ceil(spline.Length() / spacing)));
    };
    Vec2 lo(INFINITY), hi(-INFINITY);
    const int coarse = samples_at(MinCellMeter);
    for (int i = 0; i <= coarse; ++i) {
        const Vec3 p = spline.FrameAtDistanceFast(spline.Length() * i / coarse).Position;
        lo = glm::min(lo, Vec2(p.x, p.z));
        hi = glm::max(hi, Vec2(p.x, p.z));
    }
    const Vec2 span = hi - lo + Vec2(2.0f * (half_width + 2.0f * MinCellMeter));
    // With a half width of 3 and a track box of 1000 by 1000 m, the span is 1010 m each way and
    // the cell 1010 / 256, about 3.95 m.
    cell_ = std::max(MinCellMeter, std::sqrt(span.x * span.y / MaxCells));
    const float reach = half_width + cell_;
    inv_cell_ = 1.0f / cell_;
    origin_ = lo - Vec2(reach + cell_);
    nx_ = static_cast<int>(std::ceil((hi.x - origin_.x + reach + cell_) * inv_cell_));
    nz_ = static_cast<int>(std::ceil((hi.y - origin_.y + reach + cell_) * inv_cell_));
    const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(nz_);
    cells_.assign(cells, Coverage::None);
    // A pass marks a cell from consecutive samples; a gap means the track came back.
    std::vector<int> last_marked_by(cells, -1);
    const int fine = samples_at(cell_ * 0.5f);
    for (int i = 0; i <= fine; ++i) {
        Mark(spline.FrameAtDistanceFast(spline.Length() * i / fine).Position, reach, i,
             last_marked_by);
    }
}

void RoadFootprint::Mark(const Vec3& centre, float reach, int index,
                         std::vector<int>& last_marked_by) {
    const int x0 = std::max(0, static_cast<int>((centre.x - reach - origin_.x) * inv_cell_));
    const int x1 = std::min(nx_ - 1, static_cast<int>((centre.x + reach - origin_.x) * inv_cell_));
    const int z0 = std::max(0, static_cast<int>((centre.z - reach - origin_.y) * inv_cell_));
    const int z1 = std::min(nz_ - 1, static_cast<int>((centre.z + reach - origin_.y) * inv_cell_));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const std::size_t c = static_cast<std::size_t>(z) * nx_ + x;
            // Samples 10 and 11 on a cell count as one pass; 10 and then 12 make it SeveralPasses,
            // which no later sample undoes.
            if (cells_[c] == Coverage::None) {
                cells_[c] = Coverage::OnePass;
            } else if (last_marked_by[c] < index - 1) {
                cells_[c] = Coverage::SeveralPasses;
            }
            last_marked_by[c] = index;
        }
    }
}

RoadFootprint::Coverage RoadFootprint::At(float x, float z) const {
    const float fx = (x - origin_.x) * inv_cell_;
    const float fz = (z - origin_.y) * inv_cell_;
    // NaN fails every comparison.
    if (!(fx >= 0.0f && fz >= 0.0f && fx < static_cast<float>(nx_) &&
          fz < static_cast<float>(nz_))) {
        return Coverage::None;
    }
    // Converted only after the range check, since turning NaN or an out-of-range float into an
    // integer is undefined.
    return cells_[static_cast<std::size_t>(fz) * nx_ + static_cast<std::size_t>(fx)];
}

}  // namespace platform
