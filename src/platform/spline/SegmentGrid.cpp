/*
 * Finds the segment of a polyline nearest to a point without testing all of them. Construction
 * sizes the grid, groups segments into runs with bounding spheres, lists in each cell the runs
 * whose ground rectangle touches it, and notes how far each cell is from an occupied one; each
 * step uses the results of the one before. Nearest then walks square rings of cells outward from
 * the query and stops when no further ring can hold anything closer. The cells ignore height, but
 * distances are measured in 3-D, which is sound because a ground distance is never longer than the
 * 3-D one.
 */
#include "platform/spline/SegmentGrid.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Enough cells for any track we ship; a wider area gets wider cells instead of more of them.
constexpr double MaxCells = 1 << 18;
// Marks a cell that no sweep has reached yet, so it must stay above any real ring count.
constexpr uint16_t NoSegmentNear = 0xffff;
// Segments per run: at the track's 0.25 m table spacing a run is 2 m long.
constexpr size_t RunLength = 8;

// Far-away query points still map to a cell index without overflow.
int64_t FloorToCell(double cells) {
    const double clamped = std::clamp(cells, -1e15, 1e15);
    return static_cast<int64_t>(std::floor(clamped));
}

}  // namespace

SegmentGrid::SegmentGrid(const std::vector<Vec3>& points, float min_cell_size) {
    // With no segment to store, runs_ stays empty, and that is what Nearest and IsEmpty test.
    if (points.size() < 2) return;
    Allocate(points, min_cell_size);
    MakeRuns(points);
    Fill(points);
    ComputeEmptyRings();
}

void SegmentGrid::Allocate(const std::vector<Vec3>& points, float min_cell_size) {
    Vec2 lo{points[0].x, points[0].z};
    Vec2 hi = lo;
    for (const Vec3& p : points) {
        lo = glm::min(lo, Vec2{p.x, p.z});
        hi = glm::max(hi, Vec2{p.x, p.z});
    }
    // The extra millimetre keeps both sides above zero for a line that is straight along an axis
    // or vertical.
    const double width = static_cast<double>(hi.x - lo.x) + 1e-3;
    const double depth = static_cast<double>(hi.y - lo.y) + 1e-3;
    double cell = std::max(static_cast<double>(min_cell_size), 1e-3);
    // Picks the cell size at which the area alone fills MaxCells: 4096 m by 4096 m gives 4096 /
    // 512 = 8 m. A long thin strip has little area but still many cells along its length, so the
    // loop below checks the real count, partial cells included.
    cell = std::max(cell, std::sqrt(width * depth / MaxCells));
    while ((width / cell + 1.0) * (depth / cell + 1.0) > 4.0 * MaxCells) cell *= 2.0;

    cell_ = static_cast<float>(cell);
    inv_cell_ = 1.0f / cell_;
    // One more than the whole cells that fit: a width of 10 m with 4 m cells gives 3 cells, 12 m
    // in all, and the 2 m left over are split between the two sides below.
    nx_ = static_cast<int>(width / cell) + 1;
    nz_ = static_cast<int>(depth / cell) + 1;
    // Centre the line in the grid so the points on the far edges stay inside their cells.
    origin_ = Vec2{static_cast<float>(lo.x - (nx_ * cell - width) * 0.5),
                   static_cast<float>(lo.y - (nz_ * cell - depth) * 0.5)};
}

int SegmentGrid::CellX(float x) const {
    // Clamped, so a point that rounding pushes just past the border still gets a valid column.
    return static_cast<int>(std::clamp<int64_t>(FloorToCell((x - origin_.x) * inv_cell_), 0,
                                                nx_ - 1));
}

int SegmentGrid::CellZ(float z) const {
    return static_cast<int>(std::clamp<int64_t>(FloorToCell((z - origin_.y) * inv_cell_), 0,
                                                nz_ - 1));
}

void SegmentGrid::MakeRuns(const std::vector<Vec3>& points) {
    const size_t count = points.size() - 1;
    segments_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        Segment& segment = segments_[i];
        segment.Start = points[i];
        segment.Direction = points[i + 1] - points[i];
        const float length_sq = glm::dot(segment.Direction, segment.Direction);
        // A zero-length segment gets 0 here, which makes ScanCell measure to its start point
        // instead of dividing by zero.
        segment.InvLengthSq = length_sq > 0.0f ? 1.0f / length_sq : 0.0f;
    }
    for (size_t first = 0; first < count; first += RunLength) {
        // Neighbouring runs share this point but no segment: 20 segments give runs of 8, 8 and 4,
        // with end points 8, 16 and 20.
        const size_t last = std::min(first + RunLength, count);  // last point of the run
        Vec3 lo = points[first], hi = points[first];
        for (size_t i = first; i <= last; ++i) {
            lo = glm::min(lo, points[i]);
            hi = glm::max(hi, points[i]);
        }
        Run run;
        // The middle of the bounding box is not the centre of the smallest sphere, but the radius
        // is measured from it, so the sphere still encloses the run.
        run.Centre = (lo + hi) * 0.5f;
        for (size_t i = first; i <= last; ++i) {
            run.Radius = std::max(run.Radius, glm::distance(run.Centre, points[i]));
        }
        run.Radius *= 1.0001f;  // the sphere must hold every point despite rounding
        run.First = static_cast<uint32_t>(first);
        run.Count = static_cast<uint32_t>(last - first);
        runs_.push_back(run);
    }
}

// Two passes over the runs (count, then place) give each cell one contiguous list.
void SegmentGrid::Fill(const std::vector<Vec3>& points) {
    const size_t cells = static_cast<size_t>(nx_) * static_cast<size_t>(nz_);
    cell_start_.assign(cells + 1, 0);
    // Visits each cell under the run's bounding rectangle, which can include cells that no segment
    // crosses. Both passes must go through this one function: if they visited different cells, the
    // second would write outside the room the first had counted.
    auto for_each_cell = [&](const Run& run, auto&& visit) {
        float min_x = points[run.First].x, max_x = min_x;
        float min_z = points[run.First].z, max_z = min_z;
        for (size_t i = run.First; i <= run.First + run.Count; ++i) {
            min_x = std::min(min_x, points[i].x);
            max_x = std::max(max_x, points[i].x);
            min_z = std::min(min_z, points[i].z);
            max_z = std::max(max_z, points[i].z);
        }
        for (int z = CellZ(min_z); z <= CellZ(max_z); ++z) {
            for (int x = CellX(min_x); x <= CellX(max_x); ++x) {
                visit(static_cast<size_t>(z) * nx_ + x);
            }
        }
    };
    for (const Run& run : runs_) {
        // Counted one slot ahead, so that the running sum below turns counts into start offsets:
        // counts of 2, 0 and 3 become 0, 2, 2, 5.
        for_each_cell(run, [&](size_t c) { ++cell_start_[c + 1]; });
    }
    for (size_t c = 0; c < cells; ++c) cell_start_[c + 1] += cell_start_[c];

    entries_.resize(cell_start_[cells]);
    // A separate write position per cell, because cell_start_ has to keep the offsets for the
    // queries.
    std::vector<uint32_t> cursor(cell_start_.begin(), cell_start_.end() - 1);
    for (size_t r = 0; r < runs_.size(); ++r) {
        const uint32_t run = static_cast<uint32_t>(r);
        for_each_cell(runs_[r], [&](size_t c) { entries_[cursor[c]++] = run; });
    }
}

// Chessboard distance transform: a forward and a backward sweep over the 8 neighbours.
void SegmentGrid::ComputeEmptyRings() {
    const size_t cells = static_cast<size_t>(nx_) * static_cast<size_t>(nz_);
    empty_rings_.assign(cells, NoSegmentNear);
    for (size_t c = 0; c < cells; ++c) {
        // Occupied cells are the sources at distance 0; the sweeps spread outward from them.
        if (cell_start_[c + 1] > cell_start_[c]) empty_rings_[c] = 0;
    }
    auto relax = [&](int x, int z, int nx, int nz) {
        if (nx < 0 || nx >= nx_ || nz < 0 || nz >= nz_) return;
        uint16_t& here = empty_rings_[static_cast<size_t>(z) * nx_ + x];
        const uint16_t there = empty_rings_[static_cast<size_t>(nz) * nx_ + nx];
        // Unreached neighbours are passed over, as their marker plus one is not a distance.
        if (there != NoSegmentNear && there + 1 < here) here = static_cast<uint16_t>(there + 1);
    };
    // The forward sweep reads only neighbours it has already visited: the one to the left and the
    // three in the row before. The backward sweep covers the other four, so both are needed: with
    // only cell 3 of a row occupied, cells 4 and 5 get 1 and 2 here, and cell 2 gets its 1 on the
    // way back.
    for (int z = 0; z < nz_; ++z) {
        for (int x = 0; x < nx_; ++x) {
            relax(x, z, x - 1, z);
            relax(x, z, x - 1, z - 1);
            relax(x, z, x, z - 1);
            relax(x, z, x + 1, z - 1);
        }
    }
    for (int z = nz_ - 1; z >= 0; --z) {
        for (int x = nx_ - 1; x >= 0; --x) {
            relax(x, z, x + 1, z);
            relax(x, z, x + 1, z + 1);
            relax(x, z, x, z + 1);
            relax(x, z, x - 1, z + 1);
        }
    }
}

void SegmentGrid::ScanCell(int cx, int cz, const Vec3& point, Hit& best) const {
    // The cell cannot hold anything nearer than its own rectangle.
    const float min_x = origin_.x + cx * cell_;
    const float min_z = origin_.y + cz * cell_;
    // Zero while the point is within the cell's extent on that axis, otherwise the gap to the
    // nearer side.
    const float dx = std::max({min_x - point.x, 0.0f, point.x - (min_x + cell_)});
    const float dz = std::max({min_z - point.z, 0.0f, point.z - (min_z + cell_)});
    if (dx * dx + dz * dz >= best.DistanceSq) return;

    const size_t c = static_cast<size_t>(cz) * nx_ + cx;
    for (uint32_t e = cell_start_[c]; e < cell_start_[c + 1]; ++e) {
        const Run& run = runs_[entries_[e]];
        const float reach = glm::distance(point, run.Centre) - run.Radius;
        // The sign is checked first because inside the sphere reach is negative and its square
        // would mean nothing. At 10 m from the centre of a 2 m sphere reach is 8, so the run is
        // skipped once the best squared distance is 64 or less.
        if (reach > 0.0f && reach * reach >= best.DistanceSq) continue;
        // The whole run is tested, including segments outside this cell. A run listed in several
        // cells may be tested again, which costs time but cannot change the result.
        for (uint32_t i = run.First; i < run.First + run.Count; ++i) {
            const Segment& segment = segments_[i];
            const Vec3 v = point - segment.Start;
            const float along = Clamp01(glm::dot(v, segment.Direction) * segment.InvLengthSq);
            const Vec3 w = v - segment.Direction * along;
            const float distance_sq = glm::dot(w, w);
            // Strictly nearer, so on a tie the segment found first stays.
            if (distance_sq < best.DistanceSq) best = {static_cast<int>(i), along, distance_sq};
        }
    }
}

// Ring r is the square outline of cells at Chebyshev distance r from the query cell, which may
// lie outside the grid; only the part inside the grid is scanned.
void SegmentGrid::ScanRing(int64_t qx, int64_t qz, int64_t ring, const Vec3& point,
                           Hit& best) const {
    const int64_t x0 = std::max<int64_t>(qx - ring, 0), x1 = std::min<int64_t>(qx + ring, nx_ - 1);
    const int64_t z0 = std::max<int64_t>(qz - ring, 0), z1 = std::min<int64_t>(qz + ring, nz_ - 1);
    if (x0 > x1 || z0 > z1) return;
    auto scan = [&](int64_t x, int64_t z) {
        ScanCell(static_cast<int>(x), static_cast<int>(z), point, best);
    };
    // Ring 0 is a single cell; the row loop below would scan it twice. The range check above has
    // already ruled out a cell outside the grid.
    if (ring == 0) {
        scan(qx, qz);
        return;
    }
    for (int64_t z : {qz - ring, qz + ring}) {
        if (z < 0 || z >= nz_) continue;
        for (int64_t x = x0; x <= x1; ++x) scan(x, z);
    }
    // The rows above include the corners, so the side columns leave them out: ring 2 is two rows
    // of 5 and two columns of 3, 16 cells in all.
    const int64_t side0 = std::max(z0, qz - ring + 1), side1 = std::min(z1, qz + ring - 1);
    for (int64_t x : {qx - ring, qx + ring}) {
        if (x < 0 || x >= nx_) continue;
        for (int64_t z = side0; z <= side1; ++z) scan(x, z);
    }
}

SegmentGrid::Hit SegmentGrid::Nearest(const Vec3& point) const {
    Hit best;
    if (runs_.empty()) return best;
    const double fx = (static_cast<double>(point.x) - origin_.x) / cell_;
    const double fz = (static_cast<double>(point.z) - origin_.y) / cell_;
    // Not clamped, unlike CellX: rings are counted from the true cell of the query, even far
    // outside the grid, or the distance bound below would not hold.
    const int64_t qx = FloorToCell(fx);
    const int64_t qz = FloorToCell(fz);
    const int64_t cx = std::clamp<int64_t>(qx, 0, nx_ - 1);
    const int64_t cz = std::clamp<int64_t>(qz, 0, nz_ - 1);
    const int64_t outside = std::max(std::abs(qx - cx), std::abs(qz - cz));
    const int64_t nearest_full = empty_rings_[static_cast<size_t>(cz * nx_ + cx)];
    // Rings before this one are known to be empty. The table is read at the nearest grid cell,
    // which is `outside` rings from the query, so up to that many are taken off its value: a query
    // 3 cells outside whose border cell reads 10 starts at max(3, 10 - 3) = 7.
    const int64_t first_ring = std::max(outside, nearest_full - outside);
    // The ring that reaches the farthest side of the grid; beyond it there are no cells left.
    const int64_t last_ring = std::max({qx, nx_ - 1 - qx, qz, nz_ - 1 - qz});
    // Anything in ring r lies at least r - 1 whole cells plus the gap to the nearest edge of the
    // query's own cell away.
    const double gap = std::min({fx - static_cast<double>(qx), static_cast<double>(qx + 1) - fx,
                                 fz - static_cast<double>(qz), static_cast<double>(qz + 1) - fz});
    // The gap turns negative when FloorToCell has cut off a very distant query, and then counts as
    // zero.
    const float edge = cell_ * static_cast<float>(std::max(0.0, gap));
    for (int64_t ring = first_ring; ring <= last_ring; ++ring) {
        if (ring > 0) {
            const float bound = static_cast<float>(ring - 1) * cell_ + edge;
            // With 4 m cells and an edge of 1 m, ring 3 cannot hold anything nearer than 2 * 4 + 1
            // = 9 m, so a best of 81 or less ends the search. Until something is found the best is
            // infinite and the search goes on.
            if (bound * bound >= best.DistanceSq) break;
        }
        ScanRing(qx, qz, ring, point, best);
    }
    return best;
}

}  // namespace platform
