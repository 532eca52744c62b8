// Nearest-point queries on a curved 1 km track, against a scan of the whole track.
#include "platform/spline/TrackSpline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using platform::TrackFrame;
using platform::TrackSpline;
using platform::Vec3;

// About 1 km, bending left and right with gentle hills.
std::vector<Vec3> WindingPoints(int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to 1 with both ends included, so `count` must be at least 2. The curve is
        // the same for every count: three full waves sideways and two in height over 800 m of z.
        // More points only sample it more finely.
        const float s = static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back({40.0f * std::sin(6.0f * platform::Pi * s),
                          5.0f * std::sin(4.0f * platform::Pi * s), 800.0f * s});
    }
    return points;
}

// Where a runner, its stack and the things beside the road are: within a road's width.
std::vector<Vec3> QueriesNearTrack(const TrackSpline& spline, int count) {
    // The fixed seed gives the same queries in every run, and gives BM_NearestTfNearTrack with 64
    // points and the brute-force scan the same ones, so their times can be compared.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> along(0.0f, spline.Length());
    std::uniform_real_distribution<float> side(-5.0f, 5.0f);
    std::uniform_real_distribution<float> lift(0.0f, 2.0f);
    std::vector<Vec3> queries;
    for (int i = 0; i < count; ++i) {
        const TrackFrame f = spline.FrameAtDistance(along(random));
        queries.push_back(f.Position + f.Right * side(random) + f.Up * lift(random));
    }
    return queries;
}

// Anywhere over the level's ground, up to a hundred metres off the track.
std::vector<Vec3> QueriesAnywhere(int count) {
    std::mt19937 random(5);
    // The track swings 40 m to either side and covers z from 0 to 800, so these ranges reach 100 m
    // past it on every side.
    std::uniform_real_distribution<float> x(-140.0f, 140.0f);
    std::uniform_real_distribution<float> z(-100.0f, 900.0f);
    std::vector<Vec3> queries;
    for (int i = 0; i < count; ++i) queries.push_back({x(random), 1.0f, z(random)});
    return queries;
}

void Report(benchmark::State& state, const TrackSpline& spline) {
    // One query per iteration, so the rate reported is queries per second.
    state.SetItemsProcessed(state.iterations());
    state.counters["length_m"] = spline.Length();
}

void BM_NearestTfNearTrack(benchmark::State& state) {
    const TrackSpline spline(WindingPoints(static_cast<int>(state.range(0))));
    const std::vector<Vec3> queries = QueriesNearTrack(spline, 4096);
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index cheaply and works only because the query count, 4096, is a
        // power of two: index 4096 becomes 0. Change both numbers together.
        benchmark::DoNotOptimize(spline.NearestTf(queries[i++ & 4095]));
    }
    Report(state, spline);
}
BENCHMARK(BM_NearestTfNearTrack)->ArgName("control_points")->Arg(16)->Arg(64)->Arg(256);

// A runner's own position frame after frame: each query a step of 0.1 m on from the last.
void BM_NearestTfFollowingTheRunner(benchmark::State& state) {
    const TrackSpline spline(WindingPoints(static_cast<int>(state.range(0))));
    std::vector<Vec3> queries;
    for (float d = 0.0f; d < spline.Length(); d += 0.1f) {
        const TrackFrame f = spline.FrameAtDistance(d);
        // The sideways sway of up to 3 m repeats about every 126 m, so the runner crosses the road
        // slowly and neighbouring queries stay close.
        queries.push_back(f.Position + f.Right * (3.0f * std::sin(d * 0.05f)) + f.Up * 0.5f);
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spline.NearestTf(queries[i]));
        // The number of queries follows from the track's length and is no power of two, so a
        // compare wraps the index instead of a mask. The jump from the end back to the start
        // happens once in some ten thousand queries.
        i = i + 1 < queries.size() ? i + 1 : 0;
    }
    Report(state, spline);
}
BENCHMARK(BM_NearestTfFollowingTheRunner)->ArgName("control_points")->Arg(64);

void BM_NearestTfAnywhere(benchmark::State& state) {
    const TrackSpline spline(WindingPoints(static_cast<int>(state.range(0))));
    const std::vector<Vec3> queries = QueriesAnywhere(4096);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spline.NearestTf(queries[i++ & 4095]));
    }
    Report(state, spline);
}
BENCHMARK(BM_NearestTfAnywhere)->ArgName("control_points")->Arg(64);

// The baseline the grid replaces: every table segment (0.25 m) of the track, every query.
void BM_NearestBruteForceNearTrack(benchmark::State& state) {
    const TrackSpline spline(WindingPoints(static_cast<int>(state.range(0))));
    const std::vector<Vec3> queries = QueriesNearTrack(spline, 4096);
    std::vector<Vec3> polyline;
    // Each distance is computed from k, not summed up, so rounding errors do not build up. The
    // last point lies at most 0.25 m short of the end.
    for (int k = 0; 0.25f * static_cast<float>(k) < spline.Length(); ++k) {
        polyline.push_back(spline.PositionAtDistance(0.25f * static_cast<float>(k)));
    }
    size_t i = 0;
    for (auto _ : state) {
        const Vec3& p = queries[i++ & 4095];
        float best = std::numeric_limits<float>::infinity();
        size_t best_segment = 0;
        // Written as s + 1 < size() because size() - 1 would wrap round to a huge number for an
        // empty polyline.
        for (size_t s = 0; s + 1 < polyline.size(); ++s) {
            const Vec3 dir = polyline[s + 1] - polyline[s];
            // Projects p onto the segment and clamps to its ends. For a 0.25 m segment and a point
            // 0.1 m along it, t = 0.025 / 0.0625 = 0.4.
            const float t = platform::Clamp01(glm::dot(p - polyline[s], dir) / glm::dot(dir, dir));
            const Vec3 off = p - (polyline[s] + dir * t);
            const float distance_sq = glm::dot(off, off);
            // Squared distances order the same way as distances and save a square root per
            // segment. On a tie the earlier segment stays.
            if (distance_sq < best) {
                best = distance_sq;
                best_segment = s;
            }
        }
        benchmark::DoNotOptimize(best_segment);
    }
    Report(state, spline);
}
BENCHMARK(BM_NearestBruteForceNearTrack)->ArgName("control_points")->Arg(64);

void BM_PositionAtDistance(benchmark::State& state) {
    const TrackSpline spline(WindingPoints(64));
    float d = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spline.PositionAtDistance(d));
        // A step of 0.37 m moves on to another 0.25 m stretch each time. The reset comes only
        // after the end is passed, so one query a lap lies up to 0.37 m beyond it.
        d = d > spline.Length() ? 0.0f : d + 0.37f;
    }
    Report(state, spline);
}
BENCHMARK(BM_PositionAtDistance);

void BM_PositionAtTfFast(benchmark::State& state) {
    const TrackSpline spline(WindingPoints(64));
    float tf = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spline.PositionAtTfFast(tf));
        // On a track of about 1 km this is also a step of roughly 0.37 m, which keeps the figure
        // comparable with BM_PositionAtDistance; a lap takes about 2,700 queries.
        tf = tf > 1.0f ? 0.0f : tf + 0.00037f;
    }
    Report(state, spline);
}
BENCHMARK(BM_PositionAtTfFast);

void BM_Build(benchmark::State& state) {
    const std::vector<Vec3> points = WindingPoints(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The points are made outside the loop, but the spline is built and destroyed inside it,
        // so the time covers both.
        TrackSpline spline(points);
        benchmark::DoNotOptimize(spline.Length());
    }
}
BENCHMARK(BM_Build)->ArgName("control_points")->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
