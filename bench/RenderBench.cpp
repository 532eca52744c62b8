// The draw cost of one frame of a full stand-in level, offscreen on Mesa: CPU time of building
// and submitting the frame (the GPU's own time is waited out untimed), its draw calls,
// triangles and allocations; and a headless run's frames with and without drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/host/headless/EglOffscreenContext.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/gl/GlFrame.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

#include "CountedAllocations.h"

using namespace platform;

namespace {

constexpr int MeshKinds = 12;
constexpr int MaterialKinds = 8;
constexpr int SceneryCount = 1500;
constexpr int MovingCount = 40;

// A low-poly stand-in model: a box of `rings` bands, some hundred triangles.
std::shared_ptr<MeshData> StandInMesh(int rings) {
    // The result is an open tube with no caps: (rings + 1) * 8 vertices and rings * 16 triangles.
    // BuildLevel asks for 4 to 15 rings, so 40 to 128 vertices and 64 to 240 triangles. `rings`
    // must be at least 1, as the height divides by it.
    auto mesh = std::make_shared<MeshData>();
    for (int ring = 0; ring <= rings; ++ring) {
        for (int side = 0; side < 8; ++side) {
            const float angle = static_cast<float>(side) / 8.0f * 2.0f * Pi;
            const Vec3 normal{std::cos(angle), 0.0f, std::sin(angle)};
            const float y = static_cast<float>(ring) / static_cast<float>(rings);
            // The normal has length 1 and lies flat, so half of it is also the offset from the y
            // axis: radius 0.5, height from 0 to 1.
            mesh->Vertices.push_back({normal * 0.5f + Vec3{0, y, 0}, normal, Vec4{1.0f}, {}});
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < 8; ++side) {
            const auto a = static_cast<std::uint32_t>(ring * 8 + side);
            // The remainder joins side 7 back to side 0 of the same ring, so the seam needs no
            // second set of vertices. Ring 1, side 7 gives a = 15 and b = 8, hence the triangles
            // 15, 8, 16 and 15, 16, 23.
            const auto b = static_cast<std::uint32_t>(ring * 8 + (side + 1) % 8);
            mesh->Indices.insert(mesh->Indices.end(), {a, b, b + 8, a, b + 8, a + 8});
        }
    }
    return mesh;
}

// Drifts one metre a second along z with no turning back, so the pieces move further off the
// longer a run lasts.
struct Mover : Component {
    void Update() override {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() +
                                        Vec3(0.0f, 0.0f, Time().DeltaTime()));
    }
};

// The level: scenery along a 300 m track, moving pieces with shadows, a particle effect.
void BuildLevel(World& world) {
    // The meshes go into the library that the whole program shares, and the renderers below refer
    // to them by these names. Each benchmark that builds a level therefore clears the library when
    // it is done.
    for (int i = 0; i < MeshKinds; ++i) {
        MeshLibrary::Default().Add("StandIn" + std::to_string(i), StandInMesh(4 + i));
    }
    std::shared_ptr<Material> materials[MaterialKinds];
    for (int i = 0; i < MaterialKinds; ++i) {
        materials[i] = std::make_shared<Material>("M" + std::to_string(i));
        materials[i]->SetColor({0.2f + 0.1f * static_cast<float>(i), 0.6f, 0.8f, 1.0f});
    }
    for (int i = 0; i < SceneryCount + MovingCount; ++i) {
        SceneObject& object = world.CreateObject("piece");
        // Even pieces stand at x from -4 to -1, odd ones from 4 to 7. Rows repeat every 300
        // pieces, but 300 is no multiple of 7, so pieces of the same z get different x: pieces 0,
        // 300 and 600 stand at -4, -1 and -1.5.
        const float side = i % 2 == 0 ? -4.0f : 4.0f;
        object.GetTransform().SetPosition(
            {side + static_cast<float>(i % 7) * 0.5f, 0.0f, static_cast<float>(i % 300)});
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMeshName("StandIn" + std::to_string(i % MeshKinds));
        // The material changes only after a full round of meshes, so that all 96 pairs of mesh and
        // material occur: piece 1 has mesh 1 with material 0, piece 13 mesh 1 with material 1. The
        // 1,540 pieces use each pair 16 or 17 times.
        renderer.SetSharedMaterial(materials[(i / MeshKinds) % MaterialKinds]);
        // The last 40 pieces are the moving ones. Their z starts again at 0, which puts them in
        // the first 40 m, close to the camera.
        if (i >= SceneryCount) {
            object.AddComponent<Mover>();
            object.AddComponent<BlobShadow>();
        }
    }
    world.CreateObject("sparks").AddComponent<ParticleSystem>().SetEmissionRate(60.0f);
    SceneObject& eye = world.CreateObject("camera");
    eye.SetTag(Camera::MainCameraTag);
    eye.GetTransform().SetPosition({0.0f, 6.0f, -8.0f});
    eye.GetTransform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    eye.AddComponent<Camera>();
}

struct Offscreen {
    // Declared before the target so that it is destroyed after it: the target's GL objects need
    // the context to be released.
    EglOffscreenContext context;
    std::unique_ptr<GlRenderTarget> target;
    bool Ready(benchmark::State& state) {
        std::string error;
        if (!context.Create(error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        target = std::make_unique<GlRenderTarget>(540, 960);
        target->Bind();
        return true;
    }
};

void BM_DrawLevelFrame(benchmark::State& state) {
    Offscreen offscreen;
    // Ready has already marked the benchmark as skipped. Leaving here, before BuildLevel, means
    // there is nothing in the mesh library to clear.
    if (!offscreen.Ready(state)) return;
    World world;
    world.GetScreen().Width = 540;
    world.GetScreen().Height = 960;
    BuildLevel(world);
    SceneRenderer renderer;
    // Whole frames run before the timing keep the one-off work of the first draws out of the time
    // and the allocation count. The timed loop no longer calls world.Frame(), so it draws one
    // unchanging scene.
    for (int i = 0; i < 3; ++i) {
        world.Frame();
        renderer.Draw(world);
    }
    GlFrame::Finish();
    const long long before = bench::Allocations();
    for (auto _ : state) {
        renderer.Draw(world);
        // Without this wait the submitted frames would queue up, and a later draw could block on
        // the GPU inside the timed part. The allocation count, unlike the timer, runs on through
        // the pause.
        state.PauseTiming();
        GlFrame::Finish();
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = static_cast<double>(renderer.LastFrame().DrawCalls);
    state.counters["triangles"] = static_cast<double>(renderer.LastFrame().Triangles);
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) /
                                         static_cast<double>(state.iterations());
    MeshLibrary::Default().Clear();
}
BENCHMARK(BM_DrawLevelFrame)->Unit(benchmark::kMicrosecond);

// A headless frame of the same level: arg 0 without drawing (no GL at all), 1 drawn offscreen.
void BM_HeadlessLevelFrame(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    Offscreen offscreen;
    if (drawn && !offscreen.Ready(state)) return;
    World world;
    world.GetScreen().Width = 540;
    world.GetScreen().Height = 960;
    BuildLevel(world);
    std::unique_ptr<SceneRenderer> renderer;
    if (drawn) {
        renderer = std::make_unique<SceneRenderer>();
        // As a system of the world the renderer draws within world.Frame(), so the loop below is
        // the same for both args.
        world.AddSystem(*renderer);
    }
    for (auto _ : state) {
        world.Frame();
        // Here the wait is timed, so arg 1 includes the GPU's time, unlike BM_DrawLevelFrame.
        if (drawn) GlFrame::Finish();
    }
    // The renderer is declared after the world and so destroyed before it; it has to be taken out
    // first, or the world would be left with a system that no longer exists.
    if (renderer) world.RemoveSystem(*renderer);
    MeshLibrary::Default().Clear();
}
BENCHMARK(BM_HeadlessLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
