/*
 * Lets a track be addressed by distance along it, by the fraction of its length (Tf) or by the
 * nearest point in space. Build checks and cleans the control points, makes the curve, samples it
 * into a table of distance against curve parameter u, and puts a SegmentGrid over the samples. The
 * exact queries turn a distance into u through the table and then evaluate the curve, while the
 * Fast ones only blend two neighbouring samples. Project goes the other way: grid, refinement on
 * the curve, then back to a distance. The queries rely on a finished Build and give default
 * results without one.
 */
#include "platform/spline/TrackSpline.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/ValueText.h"

namespace platform {

namespace {

using DVec3 = glm::dvec3;

// The messages in Validate spell out this number and the next one as text, so they have to change
// together.
constexpr float DefaultSpacingMeter = 0.25f;
constexpr float MinSpacingMeter = 0.01f;
// Points closer than this count as the same point.
constexpr float RepeatToleranceMeter = 1e-4f;
// Caps the tables of a very long track; it gets a coarser spacing instead.
constexpr double MaxSamples = 1 << 21;
// Nearest-point cells: 4 m holds a few dozen table segments; measured fastest for queries
// within a road's width of the track (bench/SplineBench.cpp).
constexpr float MinCellMeter = 4.0f;

// Five-point Gauss-Legendre on [-1, 1]: exact for the speed of a short cubic piece to far below
// a micrometre per table interval.
constexpr double GaussNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                  0.9061798459386640};
// Listed in the order of the nodes, and adding up to 2, the length of [-1, 1].
constexpr double GaussWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                    0.2369268850561891, 0.2369268850561891};

std::vector<TrackControlPoint> FromPositions(const std::vector<Vec3>& positions) {
    std::vector<TrackControlPoint> points;
    points.reserve(positions.size());
    for (const Vec3& p : positions) points.push_back({p, 0.0f});
    return points;
}

}  // namespace

TrackSpline::TrackSpline(const std::vector<Vec3>& points, TrackSplineSettings settings)
    : settings_(std::move(settings)) {
    Build(FromPositions(points));
}

TrackSpline::TrackSpline(const std::vector<TrackControlPoint>& points, TrackSplineSettings settings)
    : settings_(std::move(settings)) {
    // Build takes the points by value, as it removes repeats from its own copy.
    Build(points);
}

void TrackSpline::Build(std::vector<TrackControlPoint> points) {
    if (!Validate(points)) return;
    DropRepeats(points);
    const size_t needed = settings_.Closed ? 3 : 2;
    // Counted after the repeats are gone: a closed track given as A, B, A has only two distinct
    // points and is refused. Each refusal returns before the curve, the tables or the grid are
    // filled.
    if (points.size() < needed) {
        Log::Error("TrackSpline '" + settings_.Label + "': a " +
                   (settings_.Closed ? "closed" : "open") + " track needs at least " +
                   std::to_string(needed) + " distinct control points, it has " +
                   std::to_string(points.size()));
        return;
    }
    // Stored before BuildTables runs, because the up vectors in the table read the roll from
    // points_.
    points_ = std::move(points);
    std::vector<Vec3> positions;
    positions.reserve(points_.size());
    for (const TrackControlPoint& p : points_) positions.push_back(p.Position);
    curve_ = CatmullRomCurve(positions, settings_.Closed);
    BuildTables();

    std::vector<Vec3> polyline;
    polyline.reserve(samples_.size());
    for (const Sample& s : samples_) polyline.push_back(s.Position);
    // Polyline segment i is table interval i, so a grid hit can be used directly as an index into
    // samples_. Cells grow with the spacing to hold a similar number of segments: 0.25 m gives 4 m
    // cells, 1 m gives 16 m.
    grid_ = SegmentGrid(polyline, std::max(MinCellMeter, 16.0f * settings_.SampleSpacingMeter));
}

// Repairs a bad spacing in settings_ and carries on, but refuses bad points, since there is no
// sensible value to put in their place. It runs before DropRepeats, so the indices in its messages
// are those of the caller's list.
bool TrackSpline::Validate(const std::vector<TrackControlPoint>& points) {
    const std::string where = "TrackSpline '" + settings_.Label + "': ";
    const float spacing = settings_.SampleSpacingMeter;
    if (!std::isfinite(spacing) || spacing <= 0.0f) {
        Log::Error(where + "sample spacing " + std::to_string(spacing) +
                   " m is not a positive number; using 0.25 m");
        settings_.SampleSpacingMeter = DefaultSpacingMeter;
    } else if (spacing < MinSpacingMeter) {
        Log::Warning(where + "sample spacing " + std::to_string(spacing) +
                     " m is below 0.01 m; using 0.01 m");
        settings_.SampleSpacingMeter = MinSpacingMeter;
    }
    if (points.size() < 2) {
        Log::Error(where + "needs at least 2 control points, it has " +
                   std::to_string(points.size()));
        return false;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (!IsFinite(points[i].Position)) {
            Log::Error(where + "control point " + std::to_string(i) + " is not finite " +
                       VectorText(points[i].Position));
            return false;
        }
        if (!std::isfinite(points[i].RollDeg)) {
            Log::Error(where + "control point " + std::to_string(i) + " has a non-finite roll");
            return false;
        }
    }
    return true;
}

// A repeated point would give a piece of zero length and no direction.
void TrackSpline::DropRepeats(std::vector<TrackControlPoint>& points) const {
    std::vector<TrackControlPoint> kept;
    kept.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Compared with the last point kept, not the last one read, so a slow creep is not
        // swallowed whole: of points at 0, 0.06 and 0.12 mm only the middle one goes.
        if (!kept.empty() &&
            glm::distance(kept.back().Position, points[i].Position) < RepeatToleranceMeter) {
            Log::Warning("TrackSpline '" + settings_.Label + "': control point " +
                         std::to_string(i) + " repeats the point before it; dropped");
            continue;
        }
        kept.push_back(points[i]);
    }
    // Closing a loop by repeating the first point is the usual way to draw one: no warning.
    if (settings_.Closed && kept.size() > 1 &&
        glm::distance(kept.back().Position, kept.front().Position) < RepeatToleranceMeter) {
        // The last point goes, not the first, so the roll given with the first point is the one
        // that counts at the seam.
        kept.pop_back();
    }
    points = std::move(kept);
}

void TrackSpline::BuildTables() {
    const int pieces = curve_.PieceCount();
    // A rough length per piece, from 16 chords, only decides how many samples the piece gets; the
    // distances in the table are integrated separately below.
    std::vector<double> estimates(static_cast<size_t>(pieces));
    double total = 0.0;
    for (int piece = 0; piece < pieces; ++piece) {
        constexpr int Chords = 16;
        DVec3 previous = curve_.PositionOn({piece, 0.0});
        double length = 0.0;
        for (int j = 1; j <= Chords; ++j) {
            const DVec3 next = curve_.PositionOn({piece, static_cast<double>(j) / Chords});
            length += glm::length(next - previous);
            previous = next;
        }
        estimates[static_cast<size_t>(piece)] = length;
        total += length;
    }
    double spacing = settings_.SampleSpacingMeter;
    // At the default 0.25 m the cap is reached at 2097152 * 0.25 = 524288 m; a track twice as long
    // is sampled every 0.5 m.
    if (total / spacing > MaxSamples) spacing = total / MaxSamples;

    samples_.clear();
    interval_piece_.clear();
    for (int piece = 0; piece < pieces; ++piece) {
        const double count = std::ceil(estimates[static_cast<size_t>(piece)] / spacing);
        // Samples are laid out piece by piece, so each joint is a sample and no interval spans two
        // pieces; ArcLength and interval_piece_ depend on that. An estimate of 10.1 m at 0.25 m
        // gives 41 intervals, and a very short piece still gets one.
        AddPieceSamples(piece, std::max(1, static_cast<int>(count)));
    }
    samples_.push_back({});
    // The closing sample at the end of the curve starts no interval, so interval_piece_ is one
    // entry shorter than samples_.
    samples_.back().U = pieces;

    for (size_t i = 0; i + 1 < samples_.size(); ++i) {
        const int piece = interval_piece_[i];
        const double t0 = samples_[i].U - piece;
        // Measured from the interval's own piece, so at a joint this is 1 on the old piece and not
        // 0 on the next.
        const double t1 = samples_[i + 1].U - piece;
        samples_[i + 1].Distance = samples_[i].Distance + ArcLength(piece, t0, t1);
    }
    for (Sample& s : samples_) {
        s.Speed = glm::length(curve_.Velocity(s.U));
        s.Position = Vec3(curve_.Position(s.U));
        // The tangent comes first, as the up vector is made perpendicular to it.
        s.Tangent = TangentAtU(s.U);
        s.Up = UpAtU(s.U, s.Tangent);
    }
    length_ = static_cast<float>(samples_.back().Distance);
    // Needs the final length_ and the distances of all samples.
    BuildBuckets();
}

void TrackSpline::AddPieceSamples(int piece, int count) {
    for (int j = 0; j < count; ++j) {
        Sample s;
        // Piece 2 with a count of 4 gives u = 2, 2.25, 2.5 and 2.75; u = 3 is added by the next
        // piece or by the closing sample.
        s.U = piece + static_cast<double>(j) / count;
        samples_.push_back(s);
        interval_piece_.push_back(piece);
    }
}

// Integrates the speed over [t0, t1] within one piece. The nodes are moved from [-1, 1] to that
// range, and the factor half scales the sum back: a constant speed of 10 from 0.2 to 0.6 gives a
// sum of 20, times 0.2, which is 4.
double TrackSpline::ArcLength(int piece, double t0, double t1) const {
    const double half = 0.5 * (t1 - t0);
    const double mid = 0.5 * (t1 + t0);
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        const DVec3 velocity = curve_.VelocityOn({piece, mid + half * GaussNodes[i]});
        sum += GaussWeights[i] * glm::length(velocity);
    }
    return sum * half;
}

// Each bucket spans one sample spacing, so it holds the starts of at most a few intervals.
void TrackSpline::BuildBuckets() {
    // The average interval length. The lower limit keeps the divisions by it defined when the
    // track has no length.
    bucket_meter_ = std::max(length_ / static_cast<double>(samples_.size() - 1), 1e-6);
    const size_t count = static_cast<size_t>(std::ceil(length_ / bucket_meter_)) + 1;
    bucket_first_.assign(count, 0);
    // Carried over from bucket to bucket, since their starts only increase; the whole table is
    // filled in one pass over the samples.
    size_t k = 0;
    for (size_t b = 0; b < count; ++b) {
        const double start = static_cast<double>(b) * bucket_meter_;
        while (k + 2 < samples_.size() && samples_[k + 1].Distance <= start) ++k;
        bucket_first_[b] = static_cast<uint32_t>(k);
    }
}

// The last interval starting at or before the distance (the first before the start, the last
// beyond the end): from its bucket, a step or two on.
size_t TrackSpline::IntervalAtDistance(double distance) const {
    // Compared as a double before it becomes an index, because converting a negative or huge value
    // to size_t is undefined. A distance before the start takes interval 0, one beyond the end the
    // last bucket.
    const double bucket = distance / bucket_meter_;
    const size_t last_bucket = bucket_first_.size() - 1;
    size_t k =
        bucket >= 0.0
            ? bucket_first_[bucket < static_cast<double>(last_bucket) ? static_cast<size_t>(bucket)
                                                                      : last_bucket]
            : 0;
    while (k > 0 && samples_[k].Distance > distance) --k;  // a bucket start rounded past it
    while (k + 2 < samples_.size() && samples_[k + 1].Distance <= distance) ++k;
    // At most samples_.size() - 2, so callers may read sample k + 1 without a check.
    return k;
}

// Cubic Hermite in distance with du/ds = 1 / speed at both ends: the speed hardly changes over
// one interval, so this is exact far beyond what a position needs. Plain blending where the
// slopes would make the cubic turn back.
double TrackSpline::DistanceToU(double distance) const {
    const size_t k = IntervalAtDistance(distance);
    const Sample& a = samples_[k];
    const Sample& b = samples_[k + 1];
    const double h = b.Distance - a.Distance;
    const double du = b.U - a.U;
    // An interval without length has no slope to work with, so its start is the answer.
    if (h <= 0.0) return a.U;
    const double x = std::clamp((distance - a.Distance) / h, 0.0, 1.0);
    // The slope du/ds times the interval length, to match x running from 0 to 1. A speed of zero
    // would make it infinite; 4 * du stands in for that and is sure to fail the test below.
    const double m0 = a.Speed > 0.0 ? h / a.Speed : 4.0 * du;
    const double m1 = b.Speed > 0.0 ? h / b.Speed : 4.0 * du;
    // Slopes of at most three times the average keep the cubic rising throughout. For u from 2 to
    // 2.25 over 0.25 m at speed 1 both slopes equal du, and the halfway point gives 2.125.
    if (m0 > 3.0 * du || m1 > 3.0 * du) return a.U + du * x;
    const double x2 = x * x, x3 = x2 * x;
    const double u = (2 * x3 - 3 * x2 + 1) * a.U + (x3 - 2 * x2 + x) * m0 +
                     (3 * x2 - 2 * x3) * b.U + (x3 - x2) * m1;
    // Rounding may not carry u out of the interval, and so not onto a neighbouring piece.
    return std::clamp(u, a.U, b.U);
}

double TrackSpline::UToDistance(double u, size_t near_interval) const {
    // The hint only sets where the walk starts, so a poor one costs steps, not correctness. The
    // cap at the last interval keeps sample k + 1 valid.
    size_t k = std::min(near_interval, samples_.size() - 2);
    while (k > 0 && u < samples_[k].U) --k;
    while (k + 2 < samples_.size() && u > samples_[k + 1].U) ++k;
    const int piece = interval_piece_[k];
    const double clamped = std::clamp(u, samples_[k].U, samples_[k + 1].U);
    // The table gives the distance up to the interval's start and only the rest is integrated,
    // with t counted from the interval's piece.
    return samples_[k].Distance + ArcLength(piece, samples_[k].U - piece, clamped - piece);
}

float TrackSpline::TfToDistance(float tf) const {
    // Infinity goes to the start of the track as NaN does, not to its end; only finite values are
    // clamped.
    if (!std::isfinite(tf)) return 0.0f;
    return Clamp01(tf) * length_;
}

float TrackSpline::DistanceToTf(float distance) const {
    // A track without length would divide by zero.
    if (!std::isfinite(distance) || length_ <= 0.0f) return 0.0f;
    return Clamp01(distance / length_);
}

Vec3 TrackSpline::TangentAtU(double u) const {
    const DVec3 velocity = curve_.Velocity(u);
    // The squared speed is compared, so this means a speed above 1e-9; below that, normalizing
    // would amplify rounding noise.
    if (glm::dot(velocity, velocity) > 1e-18) return Vec3(glm::normalize(velocity));
    // A point where the curve stops and turns back: take the way it leaves, else the way it came.
    constexpr double Step = 1e-4;
    const DVec3 here = curve_.Position(u);
    const DVec3 leaving = curve_.Position(u + Step) - here;
    // The curve clamps u to its range, so at the very start this chord is zero, and at the very
    // end the leaving one is. Taking the first usable chord covers both ends.
    const DVec3 coming = here - curve_.Position(u - Step);
    for (const DVec3& chord : {leaving, coming}) {
        if (glm::dot(chord, chord) > 1e-24) return Vec3(glm::normalize(chord));
    }
    return WorldForward;
}

// World up made perpendicular to the tangent, then banked by the roll.
Vec3 TrackSpline::UpAtU(double u, const Vec3& tangent) const {
    // Removes the part of world up that points along the track; what is left shrinks to nothing as
    // the track turns vertical, hence the test below.
    Vec3 up = WorldUp - tangent * glm::dot(WorldUp, tangent);
    if (glm::dot(up, up) < 1e-10f) {
        // Straight up or down: lean back against the climb.
        const Vec3 reference = tangent.y > 0.0f ? -WorldForward : WorldForward;
        up = reference - tangent * glm::dot(reference, tangent);
    }
    // Has to be of unit length before the roll is applied, or right would be shorter than 1 and
    // the banking angle wrong.
    up = glm::normalize(up);
    const double roll = RollDegAtU(u);
    if (roll == 0.0) return up;
    const float angle = static_cast<float>(roll) * Deg2Rad;
    const Vec3 right = glm::cross(up, tangent);
    // Turns up about the tangent, towards right for a positive roll: at 90 degrees up becomes the
    // right vector itself.
    return glm::normalize(up * std::cos(angle) + right * std::sin(angle));
}

double TrackSpline::RollDegAtU(double u) const {
    const CatmullRomCurve::Location at = curve_.Locate(u);
    const size_t from = static_cast<size_t>(at.Piece);
    // The wrap matters for the last piece of a closed track, which runs from the last point back
    // to point 0. On an open track the last piece ends at the last point, so nothing wraps.
    const size_t to = (from + 1) % points_.size();
    const double a = points_[from].RollDeg;
    const double b = points_[to].RollDeg;
    // Blended as plain numbers, not along the shorter way round: from 350 to 10 degrees the middle
    // is 180, not 0.
    return a + (b - a) * at.T;
}

TrackFrame TrackSpline::FrameAtDistance(float distance) const {
    TrackFrame frame;
    if (!IsInitialised()) return frame;
    // Distances are clamped, on a closed track too: one past the end gives the end and is not
    // carried on into the next lap.
    const double d = std::isfinite(distance) ? std::clamp<double>(distance, 0.0, length_) : 0.0;
    const double u = DistanceToU(d);
    frame.Position = Vec3(curve_.Position(u));
    frame.Tangent = TangentAtU(u);
    frame.Up = UpAtU(u, frame.Tangent);
    // Taken from the banked up vector, so the roll is in all the axes of the frame.
    frame.Right = glm::normalize(glm::cross(frame.Up, frame.Tangent));
    return frame;
}

TrackSpline::Blend TrackSpline::BlendAtDistance(double d) const {
    const size_t k = IntervalAtDistance(d);
    const double h = samples_[k + 1].Distance - samples_[k].Distance;
    // Clamping holds the result at the first or last sample for distances outside the track; an
    // interval without length gives its start.
    const double x = h > 0.0 ? std::clamp((d - samples_[k].Distance) / h, 0.0, 1.0) : 0.0;
    return {samples_[k], samples_[k + 1], static_cast<float>(x)};
}

Vec3 TrackSpline::PositionAtTfFast(float tf) const {
    if (!IsInitialised()) return Vec3{0.0f};
    const Blend b = BlendAtTf(tf);
    // A point on the chord between two samples, so on a bend it lies slightly inside the curve.
    return Lerp(b.From.Position, b.To.Position, b.X);
}

Vec3 TrackSpline::TangentAtTfFast(float tf) const {
    if (!IsInitialised()) return WorldForward;
    const Blend b = BlendAtTf(tf);
    const Vec3 t = Lerp(b.From.Tangent, b.To.Tangent, b.X);
    // Blending two unit vectors shortens the result, and opposite ones can cancel out where the
    // track turns back; then the earlier sample's direction is used.
    return glm::dot(t, t) > 1e-12f ? glm::normalize(t) : b.From.Tangent;
}

Vec3 TrackSpline::UpAtTfFast(float tf) const {
    if (!IsInitialised()) return WorldUp;
    const Blend b = BlendAtTf(tf);
    // Only blended and normalized, so it may be slightly off square to the blended tangent;
    // FrameAtDistanceFast corrects that.
    const Vec3 up = Lerp(b.From.Up, b.To.Up, b.X);
    return glm::dot(up, up) > 1e-12f ? glm::normalize(up) : b.From.Up;
}

TrackFrame TrackSpline::FrameAtDistanceFast(float distance) const {
    TrackFrame frame;
    if (!IsInitialised()) return frame;
    // Only non-finite values are replaced here; BlendAtDistance limits the finite ones to the
    // ends.
    const Blend b = BlendAtDistance(std::isfinite(distance) ? distance : 0.0f);
    frame.Position = Lerp(b.From.Position, b.To.Position, b.X);
    const Vec3 tangent = Lerp(b.From.Tangent, b.To.Tangent, b.X);
    frame.Tangent = glm::dot(tangent, tangent) > 1e-12f ? glm::normalize(tangent) : b.From.Tangent;
    // Up made square to the blended tangent again, through the right vector.
    const Vec3 right = glm::cross(Lerp(b.From.Up, b.To.Up, b.X), frame.Tangent);
    frame.Right = glm::dot(right, right) > 1e-12f ? glm::normalize(right)
                                                  : glm::cross(b.From.Up, b.From.Tangent);
    // Both inputs are perpendicular and of unit length, so this needs no normalizing. The order of
    // the factors matters: swapped, up would point down.
    frame.Up = glm::cross(frame.Tangent, frame.Right);
    return frame;
}

// Newton on d/du |C(u) - p|^2 = 0 from the table's answer, kept only if it comes nearer.
double TrackSpline::RefineNearestU(const DVec3& position, double u, double lo, double hi) const {
    const auto distance_sq = [&](double v) {
        const DVec3 diff = curve_.Position(v) - position;
        return glm::dot(diff, diff);
    };
    const double start = u;
    // A few steps are enough because the start is already within a table interval or so of the
    // answer.
    for (int i = 0; i < 4; ++i) {
        const CatmullRomCurve::Location at = curve_.Locate(u);
        const DVec3 diff = curve_.PositionOn(at) - position;
        const DVec3 velocity = curve_.VelocityOn(at);
        // Slope and curvature are both half of the true derivatives of the squared distance; the
        // missing factor 2 cancels in the division.
        const double slope = glm::dot(diff, velocity);
        const double curvature =
            glm::dot(velocity, velocity) + glm::dot(diff, curve_.AccelerationOn(at));
        // Without positive curvature a Newton step would head for a farthest point instead of a
        // nearest one, so the search ends where it is.
        if (curvature <= 0.0) break;
        // The limits hold the search to the neighbourhood the grid chose, so it cannot jump to
        // another stretch of track.
        const double next = std::clamp(u - slope / curvature, lo, hi);
        const double step = next - u;
        u = next;
        if (std::abs(step) < 1e-9) break;
    }
    return distance_sq(u) <= distance_sq(start) ? u : start;
}

TrackProjection TrackSpline::Project(const Vec3& position) const {
    TrackProjection result;
    if (!IsInitialised()) return result;
    if (!IsFinite(position)) {
        Log::Error("TrackSpline '" + settings_.Label + "': nearest point asked for " +
                   VectorText(position));
        return result;
    }
    const SegmentGrid::Hit hit = grid_.Nearest(position);
    // A grid hit without a segment has index -1, which must not reach samples_.
    const size_t k = static_cast<size_t>(std::max(hit.Segment, 0));
    const size_t last = samples_.size() - 1;
    // Along is a share of the straight segment, used as the same share of u: between 2.25 and 2.5,
    // an Along of 0.4 gives 2.35. It is only a starting value.
    const double u0 = samples_[k].U + (samples_[k + 1].U - samples_[k].U) * hit.Along;
    const double lo = samples_[k > 0 ? k - 1 : 0].U;
    // The search may move one interval to either side, as the nearest chord need not lie on the
    // interval that holds the nearest curve point. At the ends of the table the range is cut
    // short.
    const double hi = samples_[std::min(k + 2, last)].U;
    const double u = RefineNearestU(DVec3(position), u0, lo, hi);

    double distance = UToDistance(u, k);
    // The end of a closed track is the same place as its start, so it is reported as 0 and one
    // place has one distance.
    if (settings_.Closed && distance >= length_) distance = 0.0;
    result.Distance = static_cast<float>(distance);
    result.Tf = DistanceToTf(result.Distance);
    // Evaluated from the refined u, not from the rounded float distance, so Point and Separation
    // keep the precision of the search.
    result.Point = Vec3(curve_.Position(u));
    result.Separation = glm::distance(position, result.Point);
    return result;
}

}  // namespace platform
