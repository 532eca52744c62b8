// How a mesh renderer finds its mesh and tells the renderer it is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

// Compares addresses only and doesn't look inside the renderer, so it may also be asked about one
// that has been destroyed, as the last check of the registry test does.
bool Registered(const MeshRenderer* renderer) {
    const auto& list = RenderRegistry::Get().Meshes();
    return std::find(list.begin(), list.end(), renderer) != list.end();
}

TEST(MeshRendererMesh, IsFoundAgainOnlyWhenTheNameOrTheLibraryChanges) {
    testsupport::LogCapture log;
    World world;
    MeshLibrary& library = MeshLibrary::Default();
    int loads = 0;
    // This loader fails each time and counts its calls, so `loads` shows how often the lookup got
    // past the library's own meshes.
    library.SetLoader([&loads](std::string_view, std::string& error) -> MeshLibrary::MeshPtr {
        ++loads;
        error = "no such model";
        return nullptr;
    });
    MeshRenderer& renderer = world.CreateObject("Thing").AddComponent<MeshRenderer>();
    renderer.SetMeshName("LaterMesh");

    EXPECT_EQ(renderer.Mesh(), nullptr);
    EXPECT_EQ(renderer.Mesh(), nullptr);
    EXPECT_EQ(loads, 1);  // not asked again every frame
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mesh 'LaterMesh': no such model"));

    auto mesh = std::make_shared<MeshData>();
    // Nothing on the renderer changes here. Only the library does, and that alone has to make the
    // renderer look again after its failed lookup.
    library.Add("LaterMesh", mesh);
    EXPECT_EQ(renderer.Mesh(), mesh);

    auto other = std::make_shared<MeshData>();
    library.Add("Other", other);
    renderer.SetMeshName("Other");
    EXPECT_EQ(renderer.Mesh(), other);

    library.Remove("Other");
    EXPECT_EQ(renderer.Mesh(), nullptr);
    // The default library outlives this test and its loader refers to the local `loads`, so both
    // the mesh and the loader have to go before the test returns.
    library.Remove("LaterMesh");
    library.SetLoader({});
    log.Clear();
}

TEST(MeshRendererMesh, IsInTheRenderRegistryWhileEnabled) {
    World world;
    SceneObject& object = world.CreateObject("Thing");
    const MeshRenderer* renderer = &object.AddComponent<MeshRenderer>();
    EXPECT_TRUE(Registered(renderer));
    object.SetActive(false);
    EXPECT_FALSE(Registered(renderer));
    object.SetActive(true);
    EXPECT_TRUE(Registered(renderer));
    world.DestroyNow(object);
    EXPECT_FALSE(Registered(renderer));
}

}  // namespace
