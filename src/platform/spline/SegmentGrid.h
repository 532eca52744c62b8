#pragma once
// A uniform grid on the ground plane (x, z) over the pieces of a polyline, answering "which
// piece is nearest to this point" by looking only at cells near the point.
#include "platform/core/Math.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class SegmentGrid {
public:
    struct Hit {
        int Segment = -1;       // segment i joins points i and i + 1
        float Along = 0.0f;     // where on that segment, 0 at point i, 1 at point i + 1
        float DistanceSq = std::numeric_limits<float>::infinity();
    };

    SegmentGrid() = default;
    // Cells are at least `min_cell_size` wide; the grid grows them when the polyline spans an
    // area that would otherwise need too many cells.
    SegmentGrid(const std::vector<Vec3>& points, float min_cell_size);

    bool IsEmpty() const { return runs_.empty(); }
    float CellSize() const { return cell_; }

    // The nearest segment in 3-D. Empty grid: a hit with Segment = -1.
    Hit Nearest(const Vec3& point) const;

private:
    // A segment: start, direction and 1 / |direction|^2.
    struct Segment {
        Vec3 Start{0.0f};
        Vec3 Direction{0.0f};
        float InvLengthSq = 0.0f;
    };
    // A run of consecutive segments inside a sphere, as stored in each cell it touches: one
    // sphere test stands for the whole run when the run is too far away to matter.
    struct Run {
        Vec3 Centre{0.0f};
        float Radius = 0.0f;
        uint32_t First = 0;
        uint32_t Count = 0;
    };

    void Allocate(const std::vector<Vec3>& points, float min_cell_size);
    void MakeRuns(const std::vector<Vec3>& points);
    void Fill(const std::vector<Vec3>& points);
    void ComputeEmptyRings();
    int CellX(float x) const;
    int CellZ(float z) const;
    void ScanCell(int cx, int cz, const Vec3& point, Hit& best) const;
    void ScanRing(int64_t qx, int64_t qz, int64_t ring, const Vec3& point, Hit& best) const;

    Vec2 origin_{0.0f};
    float cell_ = 1.0f;
    float inv_cell_ = 1.0f;
    int nx_ = 0;
    int nz_ = 0;
    std::vector<Segment> segments_;
    std::vector<Run> runs_;
    std::vector<uint32_t> cell_start_;  // entries of cell c: [cell_start_[c], cell_start_[c + 1])
    std::vector<uint32_t> entries_;     // run indices
    // Per cell, the Chebyshev ring (in cells) of the nearest cell that holds a segment, so a
    // query far from the line skips the empty rings around it.
    std::vector<uint16_t> empty_rings_;
};

}  // namespace platform
