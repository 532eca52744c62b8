/*
 * Builds a smooth curve through control points and evaluates it in double precision. The
 * constructor turns each pair of neighbours, with one more point on either side, into a cubic; a
 * query then goes through Locate, which picks the piece and its local t, to one of the polynomial
 * evaluators. Direction is continuous where two pieces meet, but the size of the velocity is not,
 * because each piece is scaled by its own knot step.
 */
#include "platform/spline/CatmullRomCurve.h"

#include <cmath>

namespace platform {

namespace {

using DVec3 = CatmullRomCurve::DVec3;

// Centripetal knot spacing (square root of the chord) keeps every piece free of cusps and loops
// even where neighbouring points are spaced very unevenly.
double KnotStep(const DVec3& a, const DVec3& b) {
    const double step = std::sqrt(glm::length(b - a));
    // Coinciding points would give a step of zero, and MakePiece divides by the steps.
    return step > 1e-12 ? step : 1.0;
}

}  // namespace

CatmullRomCurve::CatmullRomCurve(const std::vector<Vec3>& points, bool closed) {
    const int n = static_cast<int>(points.size());
    if (n < (closed ? 3 : 2)) return;
    auto at = [&](int i) -> DVec3 {
        // The double modulo also wraps negative indices: with n = 4, i = -1 gives 3 and i = 5
        // gives 1.
        if (closed) return DVec3(points[static_cast<size_t>((i % n + n) % n)]);
        // An open end has no outer neighbour, so the second point is mirrored through the end one:
        // points at 0 and 1 give an extra point at -1.
        if (i < 0) return 2.0 * DVec3(points[0]) - DVec3(points[1]);
        if (i >= n) return 2.0 * DVec3(points[n - 1]) - DVec3(points[n - 2]);
        return DVec3(points[static_cast<size_t>(i)]);
    };
    const int piece_count = closed ? n : n - 1;
    pieces_.reserve(static_cast<size_t>(piece_count));
    for (int i = 0; i < piece_count; ++i) {
        pieces_.push_back(MakePiece(at(i - 1), at(i), at(i + 1), at(i + 2)));
    }
}

// The Barry-Goldman end derivatives of the piece p1..p2, rescaled to t in [0, 1], turned into
// cubic coefficients (Hermite form).
CatmullRomCurve::Piece CatmullRomCurve::MakePiece(const DVec3& p0, const DVec3& p1,
                                                  const DVec3& p2, const DVec3& p3) {
    const double d0 = KnotStep(p0, p1);
    const double d1 = KnotStep(p1, p2);
    const double d2 = KnotStep(p2, p3);
    // The bracket is the slope per unit of knot spacing; the factor d1 makes it the slope per unit
    // of t. For evenly spaced points 0, 1, 2, 3 it is 1 - 2/2 + 1 = 1.
    const DVec3 m1 = d1 * ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1);
    const DVec3 m2 = d1 * ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2);
    Piece piece;
    piece.A = 2.0 * p1 - 2.0 * p2 + m1 + m2;
    piece.B = -3.0 * p1 + 3.0 * p2 - 2.0 * m1 - m2;
    piece.C = m1;
    piece.D = p1;
    return piece;
}

CatmullRomCurve::Location CatmullRomCurve::Locate(double u) const {
    // Written as a negated comparison so that NaN also lands on the start.
    if (pieces_.empty() || !(u > 0.0)) return {};
    const double last = static_cast<double>(pieces_.size());
    // The end belongs to the last piece at t = 1, since u = PieceCount() would index one past the
    // pieces. An inner joint such as u = 2 is t = 0 of piece 2.
    if (u >= last) return {static_cast<int>(pieces_.size()) - 1, 1.0};
    const int piece = static_cast<int>(u);
    return {piece, u - piece};
}

CatmullRomCurve::DVec3 CatmullRomCurve::PositionOn(Location at) const {
    if (pieces_.empty()) return DVec3(0.0);
    const Piece& p = pieces_[static_cast<size_t>(at.Piece)];
    return ((p.A * at.T + p.B) * at.T + p.C) * at.T + p.D;
}

CatmullRomCurve::DVec3 CatmullRomCurve::VelocityOn(Location at) const {
    if (pieces_.empty()) return DVec3(0.0);
    const Piece& p = pieces_[static_cast<size_t>(at.Piece)];
    return (3.0 * p.A * at.T + 2.0 * p.B) * at.T + p.C;
}

CatmullRomCurve::DVec3 CatmullRomCurve::AccelerationOn(Location at) const {
    if (pieces_.empty()) return DVec3(0.0);
    const Piece& p = pieces_[static_cast<size_t>(at.Piece)];
    return 6.0 * p.A * at.T + 2.0 * p.B;
}

}  // namespace platform
