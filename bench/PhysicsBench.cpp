// Cost of one physics step's trigger detection with N colliders moving along a track-like
// strip (10 m wide, 0.5 m of length per collider, so the density is the same for every N).
// TriggerStepScaling times 1,000 and 10,000 colliders side by side and reports the ratio of
// their step costs: near 10 for a near-linear broadphase, 100 for an all-pairs one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

constexpr float StripHalfWidth = 5.0f;
constexpr float MetresPerCollider = 0.5f;
constexpr float StepSec = 0.02f;

// Counts the trigger entries its object hears about.
struct EntryCounter : Component {
    explicit EntryCounter(long& count) : Count(&count) {}
    void OnTriggerEnter(Collider&) override { ++*Count; }
    long* Count;
};

// Runners, suitcases and items on a strip: half of them triggers, two thirds on kinematic bodies
// (so checked along their way every step), a quarter turned about y; each drifts along and across
// the strip and turns back at its edges.
class Strip {
public:
    explicit Strip(int count) {
        const float length = static_cast<float>(count) * MetresPerCollider;
        Random& rng = world_.Rng();
        for (int i = 0; i < count; ++i) {
            SceneObject& o = world_.CreateObject("c");
            o.GetTransform().SetPosition(
                {rng.Range(-StripHalfWidth, StripHalfWidth), 0.5f, rng.Range(0.0f, length)});
            if (i % 4 == 0) o.GetTransform().SetEulerAngles({0, rng.Range(0.0f, 90.0f), 0});
            const float side = rng.Range(0.4f, 0.9f);
            o.AddComponent<BoxCollider>(Vec3(0), Vec3(side, 0.5f, side), i % 2 == 0);
            if (i % 2 == 1 || i % 3 == 0) o.AddComponent<RigidBody>().SetKinematic(true);
            o.AddComponent<EntryCounter>(entries_);
            movers_.push_back(&o.GetTransform());
            velocities_.push_back({rng.Range(-1.0f, 1.0f), 0, rng.Range(-3.0f, 3.0f)});
        }
        length_ = length;
        for (int i = 0; i < 5; ++i) Step();  // the first sort is a full one
        entries_ = 0;
    }

    void Move() {
        for (std::size_t i = 0; i < movers_.size(); ++i) {
            Vec3 p = movers_[i]->LocalPosition() + velocities_[i] * StepSec;
            if (p.x < -StripHalfWidth || p.x > StripHalfWidth) velocities_[i].x = -velocities_[i].x;
            if (p.z < 0.0f || p.z > length_) velocities_[i].z = -velocities_[i].z;
            movers_[i]->SetLocalPosition(p);
        }
    }

    // Seconds spent in the physics step alone.
    double Step() {
        const auto start = std::chrono::steady_clock::now();
        world_.Physics().Step(StepSec);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    long Entries() const { return entries_; }

private:
    World world_;
    std::vector<Transform*> movers_;
    std::vector<Vec3> velocities_;
    float length_ = 0.0f;
    long entries_ = 0;
};

void TriggerStep(benchmark::State& state) {
    Strip strip(static_cast<int>(state.range(0)));
    std::int64_t steps = 0;
    for (auto _ : state) {
        strip.Move();
        state.SetIterationTime(strip.Step());
        ++steps;
    }
    state.counters["colliders"] = static_cast<double>(state.range(0));
    state.counters["entries/step"] =
        static_cast<double>(strip.Entries()) / static_cast<double>(steps);
    state.counters["time/collider"] = benchmark::Counter(
        static_cast<double>(steps * state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(TriggerStep)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void TriggerStepScaling(benchmark::State& state) {
    Strip small(1000);
    Strip large(10000);
    double small_sec = 0.0;
    double large_sec = 0.0;
    for (auto _ : state) {
        small.Move();
        large.Move();
        const double s = small.Step();
        const double l = large.Step();
        small_sec += s;
        large_sec += l;
        state.SetIterationTime(s + l);
    }
    state.counters["ratio_10k_over_1k"] = large_sec / small_sec;
}
BENCHMARK(TriggerStepScaling)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
