// Cost of one physics step with 50 knocked-off suitcases in play on the ground of a level's
// track (a road 6 m wide along a gently curving, climbing spline, a field around it), against
// the same throws on the flat plane. Each suitcase is thrown forward at 20-30 m/s with a spin
// of 25-40 rad/s; one that comes to rest or leaves the track is thrown again, so that the step
// always moves all fifty (tumbling, sliding, a few off the edge). A steady step allocates
// nothing: allocs/step counts every allocation of the timed steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "CountedAllocations.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/track/TrackGround.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"

using namespace platform;

namespace {

constexpr float StepSec = 0.02f;
constexpr int Suitcases = 50;
constexpr float EndZ = 290.0f;  // near the end of the track

// The stand-in level's track.
const std::vector<TrackControlPoint> LevelTrack = {{{0, 0, -25}}, {{0, 0, 0}},    {{0, 0, 40}},
                                                   {{4, 1, 90}},  {{-3, 2, 140}}, {{-6, 0.5f, 190}},
                                                   {{2, 0, 240}}, {{0, 0, 300}}};

class Throws {
public:
    explicit Throws(bool on_track) {
        SceneObject& track = world_.CreateObject("Track");
        track.SetActive(false);
        track.AddComponent<TrackSplineComponent>().SetControlPoints(LevelTrack);
        if (on_track) track.AddComponent<TrackGround>().SetBaseHeight(-0.08f);
        track.SetActive(true);
        spline_ = &track.GetComponent<TrackSplineComponent>()->Spline();
        for (int i = 0; i < Suitcases; ++i) {
            SceneObject& o = world_.CreateObject("Suitcase");
            o.AddComponent<BoxCollider>(Vec3(0), Vec3(0.5f, 0.22f, 0.85f));
            RigidBody& body = o.AddComponent<RigidBody>();
            body.SetMaxAngularVelocity(40);
            bodies_.push_back(&body);
            Throw(body);
        }
        for (int i = 0; i < 200; ++i) Step();  // every buffer at its size
    }

    // Seconds spent in the physics step alone.
    double Step() {
        for (RigidBody* body : bodies_) {
            if (body->IsSleeping() || body->GetTransform().Position().z > EndZ) Throw(*body);
        }
        const auto start = std::chrono::steady_clock::now();
        world_.Physics().Step(StepSec);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    long Rethrows() const { return rethrows_; }

private:
    // From the stack's height somewhere on the first two thirds of the road, along the track.
    void Throw(RigidBody& body) {
        Random& rng = world_.Rng();
        const TrackFrame at = spline_->FrameAtDistance(rng.Range(20.0f, spline_->Length() * 0.6f));
        const Vec3 from = at.Position + at.Right * rng.Range(-2.0f, 2.0f) + Vec3(0, 1.5f, 0);
        body.Teleport(from, QuatFromEulerDeg(0, rng.Range(0.0f, 360.0f), 0));
        body.SetVelocity(at.Tangent * rng.Range(20.0f, 30.0f) + at.Right * rng.Range(-2.0f, 2.0f));
        const Vec3 axis = glm::normalize(
            Vec3(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)) +
            Vec3(0.01f));
        body.SetAngularVelocity(axis * rng.Range(25.0f, 40.0f));
        ++rethrows_;
    }

    World world_;
    const TrackSpline* spline_ = nullptr;
    std::vector<RigidBody*> bodies_;
    long rethrows_ = 0;
};

void Report(benchmark::State& state, const Throws& throws, std::int64_t steps, long rethrows,
            long long allocations) {
    state.counters["bodies"] = Suitcases;
    state.counters["throws/s"] =
        static_cast<double>(throws.Rethrows() - rethrows) / (static_cast<double>(steps) * StepSec);
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["time/body"] = benchmark::Counter(
        static_cast<double>(steps * Suitcases),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void Run(benchmark::State& state, bool on_track) {
    Throws throws(on_track);
    const long rethrows = throws.Rethrows();
    const long long before = bench::Allocations();
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.SetIterationTime(throws.Step());
        ++steps;
    }
    Report(state, throws, steps, rethrows, bench::Allocations() - before);
}

void SuitcasesOnTrackGround(benchmark::State& state) { Run(state, true); }
BENCHMARK(SuitcasesOnTrackGround)->UseManualTime()->Unit(benchmark::kMicrosecond);

void SuitcasesOnFlatGround(benchmark::State& state) { Run(state, false); }
BENCHMARK(SuitcasesOnFlatGround)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
