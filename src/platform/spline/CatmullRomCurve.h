#pragma once
// A centripetal Catmull-Rom curve through control points, kept as one cubic piece per pair of
// neighbouring points. Its parameter u runs from 0 to PieceCount(), one unit per piece.
#include "platform/core/Math.h"

#include <vector>

namespace platform {

class CatmullRomCurve {
public:
    using DVec3 = glm::dvec3;

    // Where a curve parameter falls: the piece and the local parameter t in [0, 1].
    struct Location {
        int Piece = 0;
        double T = 0.0;
    };

    CatmullRomCurve() = default;
    // `points` must not repeat a point next to itself; an open curve needs 2 points, a closed
    // one 3 (fewer leave the curve empty). The open ends continue straight through the end point.
    CatmullRomCurve(const std::vector<Vec3>& points, bool closed);

    int PieceCount() const { return static_cast<int>(pieces_.size()); }
    bool IsEmpty() const { return pieces_.empty(); }

    // u is clamped to [0, PieceCount()].
    Location Locate(double u) const;

    DVec3 Position(double u) const { return PositionOn(Locate(u)); }
    DVec3 Velocity(double u) const { return VelocityOn(Locate(u)); }  // dC/du
    DVec3 Acceleration(double u) const { return AccelerationOn(Locate(u)); }

    DVec3 PositionOn(Location at) const;
    DVec3 VelocityOn(Location at) const;
    DVec3 AccelerationOn(Location at) const;

private:
    // C(t) = ((A t + B) t + C) t + D on t in [0, 1].
    struct Piece {
        DVec3 A{0.0}, B{0.0}, C{0.0}, D{0.0};
    };
    static Piece MakePiece(const DVec3& p0, const DVec3& p1, const DVec3& p2, const DVec3& p3);

    std::vector<Piece> pieces_;
};

}  // namespace platform
