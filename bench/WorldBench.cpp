// One frame of a world with N objects, each with a behaviour that moves it and, for one in ten,
// a routine that waits a frame at a time; and the digest of such a world.
#include <benchmark/benchmark.h>

#include "CountedAllocations.h"
#include "platform/scene/World.h"
#include "platform/scene/WorldDigest.h"

using namespace platform;

namespace {

struct Drifter : Component {
    void Update() override {
        Transform& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + Vec3(0.0f, 0.0f, Time().DeltaTime()));
    }
};

struct Pulser : Component {
    void Start() override { StartRoutine(Pulse()); }
    Routine Pulse() {
        for (;;) {
            GetTransform().SetLocalScale(Vec3(1.0f + 0.1f * Rng().Value()));
            co_await NextFrame();
        }
    }
};

void Populate(World& world, int count) {
    SceneObject* group = nullptr;
    for (int i = 0; i < count; ++i) {
        // Small hierarchies of ten, as a level's props come.
        if (i % 10 == 0) group = &world.CreateObject("group");
        SceneObject& o = world.CreateObject("object", group);
        o.AddComponent<Drifter>();
        if (i % 10 == 0) o.AddComponent<Pulser>();
    }
}

void BM_WorldFrame(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    Populate(world, count);
    world.Frame();
    const long long before = bench::Allocations();
    for (auto _ : state) world.Frame();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_WorldFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

// What --digest adds to each frame of the same world: one pass over its objects.
void BM_WorldDigest(benchmark::State& state) {
    World world;
    Populate(world, static_cast<int>(state.range(0)));
    world.Frame();
    const long long before = bench::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(WorldDigest::Of(world));
    state.counters["allocs_per_digest"] = static_cast<double>(bench::Allocations() - before) /
                                          static_cast<double>(state.iterations());
}
BENCHMARK(BM_WorldDigest)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
