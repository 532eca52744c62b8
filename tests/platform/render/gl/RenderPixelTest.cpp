// The renderer's pictures, drawn on small offscreen frames through Mesa and read back: where
// things land, the sky, the sun, the fog, the dissolve and the UI on top.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/host/headless/EglOffscreenContext.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/FixedFrames.h"

using namespace platform;

namespace {

// The sides differ, so a mix-up of width and height would show in the pictures. A frame read back
// is 48 * 64 * 4 = 12288 bytes.
constexpr int Width = 48;
constexpr int Height = 64;
constexpr const char* BoxMesh = "PixelTestBox";

// A unit cube around its centre, a face of four vertices per side with its outward normal.
std::shared_ptr<MeshData> UnitBox() {
    auto mesh = std::make_shared<MeshData>();
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // u must not be parallel to n, or the cross product would be zero and the face would
        // collapse to a line. The faces looking along y therefore take x as their u, the others y.
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        const Vec3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(mesh->Vertices.size());
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            // Half the normal reaches the middle of the face, and half of u and v reach its
            // corners. For n = (1, 0, 0), u is y and v is z, so the corner (-1, -1) becomes (0.5,
            // -0.5, -0.5). Corners are not shared between sides because each side needs its own
            // normal; that makes 24 vertices.
            mesh->Vertices.push_back({0.5f * (n + corner.x * u + corner.y * v), n, Vec4{1.0f}, {}});
        }
        // Two triangles that share the diagonal from corner 0 to corner 2, offset by `base` to
        // this side's vertices. Six sides give the 12 triangles per box that the draw call test
        // counts on.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->Indices.push_back(base + i);
    }
    return mesh;
}

struct Rgb {
    int R = 0, G = 0, B = 0;
    int Brightness() const { return R + G + B; }
    // The sum of the three channel differences, from 0 for the same colour to 765 for black
    // against white. Pure red against pure green is 510. The colour comes in as 0 to 1 and is cut
    // to a whole number, so 0.1 becomes 25.
    int DistanceTo(const Vec3& colour) const {
        return std::abs(R - static_cast<int>(colour.r * 255.0f)) +
               std::abs(G - static_cast<int>(colour.g * 255.0f)) +
               std::abs(B - static_cast<int>(colour.b * 255.0f));
    }
};

// Hands back the list a test filled in, whatever the world holds.
class UiQuad : public UiDrawSource {
public:
    UiDrawList List;
    const UiDrawList& BuildUiDrawList(World&) override { return List; }
};

// The GL context and the box mesh are made once for the whole suite, while the world, camera,
// target and renderer are new for each test. A test places its boxes, calls Draw and then reads
// pixels with At or AtWorld.
class RenderPixelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        context_ = new EglOffscreenContext();
        std::string error;
        ASSERT_TRUE(context_->Create(error)) << error;
        MeshLibrary::Default().Add(BoxMesh, UnitBox());
    }
    static void TearDownTestSuite() {
        // The default library outlives the suite, so the mesh is taken out again.
        MeshLibrary::Default().Remove(BoxMesh);
        delete context_;
        context_ = nullptr;
    }

    void SetUp() override {
        // The GL objects made further down need a context, so the test stops here without one. The
        // null check comes first because the pointer is only set by the suite's setup.
        ASSERT_TRUE(context_ && context_->Current());
        // The screen has to be as large as the target, since AtWorld uses the camera's screen
        // points directly as pixel positions.
        world_.GetScreen().Width = Width;
        world_.GetScreen().Height = Height;
        SceneObject& eye = world_.CreateObject("Camera");
        eye.SetTag(Camera::MainCameraTag);
        camera_ = &eye.AddComponent<Camera>();
        camera_->SetFieldOfViewDeg(60.0f);
        target_ = std::make_unique<GlRenderTarget>(Width, Height);
        renderer_ = std::make_unique<SceneRenderer>();
        ASSERT_TRUE(target_->Complete());
        ASSERT_TRUE(renderer_->Ok());
        settings_ = &world_.CreateObject("Look").AddComponent<RenderSettings>();
        // Fog would shift the colours with distance, and most tests compare against the plain
        // material colour. The fog test turns it back on.
        settings_->Look().FogEnabled = false;
    }
    void TearDown() override {
        // The renderer and the target go while the suite's context still exists, as it is deleted
        // only after the last test.
        renderer_.reset();
        target_.reset();
        world_.DestroyAllNow();
    }

    // A box of the colour at `position`, its material unlit unless asked.
    MeshRenderer& AddBox(const Vec3& position, const Vec4& colour, bool lit = false) {
        SceneObject& box = world_.CreateObject("Box");
        box.GetTransform().SetPosition(position);
        MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
        renderer.SetMeshName(BoxMesh);
        // Each box gets a material of its own, so setting a colour or a dissolve on one leaves the
        // others alone. A test that wants sharing replaces it afterwards.
        auto material = std::make_shared<Material>("Box", lit ? "Lit" : "Unlit");
        material->SetColor(colour);
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    // The target is bound first so that the scene lands in it, and the result is copied to
    // pixels_. That buffer is empty before the first call and keeps the last picture after it, so
    // a change to the scene shows in At only after another Draw.
    void Draw() {
        target_->Bind();
        renderer_->Draw(world_);
        target_->ReadPixels(pixels_);
    }
    // The pixel at screen point (x, y), origin bottom-left as Camera's screen points.
    Rgb At(int x, int y) const {
        // Rows are stored from the top while y counts from the bottom: y = 0 is row 63 and y = 63
        // is row 0. At (24, 32) the row is 31 and the pixel starts at byte (31 * 48 + 24) * 4 =
        // 6048. x and y must lie inside the frame, as nothing clamps them.
        const std::size_t row = static_cast<std::size_t>(Height - 1 - y);
        const std::uint8_t* p = &pixels_[(row * Width + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // The point has to be in the camera's view, or the index would fall outside the picture. What
    // comes back is whatever was drawn at that pixel, which may be something in front of the
    // point.
    Rgb AtWorld(const Vec3& world) const {
        const Vec3 screen = camera_->WorldToScreenPoint(world);
        return At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Static because the suite's setup and teardown run without a test object.
    static inline EglOffscreenContext* context_ = nullptr;
    World world_{testsupport::FixedFrames(1.0 / 60.0)};
    Camera* camera_ = nullptr;
    RenderSettings* settings_ = nullptr;
    std::unique_ptr<GlRenderTarget> target_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
};

// Summed over three channels, so about 4 of 255 per channel on average.
constexpr int Tolerance = 12;

TEST_F(RenderPixelTest, TheSkyRunsFromItsTopColourDownToTheHorizon) {
    settings_->Look().SkyTop = {0.1f, 0.2f, 0.9f};
    settings_->Look().SkyHorizon = {0.9f, 0.9f, 0.6f};
    // No box is added, so the top and bottom rows show nothing but sky.
    Draw();
    EXPECT_LE(At(Width / 2, Height - 1).DistanceTo(settings_->Look().SkyTop), Tolerance);
    EXPECT_LE(At(Width / 2, 0).DistanceTo(settings_->Look().SkyHorizon), Tolerance);
}

TEST_F(RenderPixelTest, AnObjectToTheRightLandsWhereTheCameraPutsItNotMirrored) {
    const Vec3 red_at{1.5f, 0.0f, 6.0f};
    AddBox(red_at, {1, 0, 0, 1});
    Draw();
    const Vec3 screen = camera_->WorldToScreenPoint(red_at);
    // The box has to stand clear of the middle, or its mirror pixel below could fall on the box
    // itself. A screen x of 37, for example, mirrors to 48 - 1 - 37 = 10.
    ASSERT_GT(screen.x, Width / 2 + 4);
    EXPECT_LE(AtWorld(red_at).DistanceTo({1, 0, 0}), Tolerance);
    // Its mirror image across the centre is sky.
    EXPECT_GT(At(Width - 1 - static_cast<int>(screen.x), static_cast<int>(screen.y))
                  .DistanceTo({1, 0, 0}),
              200);
}

TEST_F(RenderPixelTest, ALitBoxIsBrighterOnItsSunSide) {
    // The sun shines along -x, so faces turned to +x are lit; the box turned 45 degrees shows
    // a face turned to +x on the right and one turned to -x on the left.
    settings_->Look().SunDirection = {-1.0f, 0.0f, 0.0f};
    MeshRenderer& box = AddBox({0.0f, 0.0f, 4.0f}, {0.8f, 0.8f, 0.8f, 1}, true);
    box.GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    Draw();
    // Turned by 45 degrees, the box has its nearest edge at z = 4 - 0.71 = 3.29, and its two faces
    // slope back from there at the same rate as x grows. At x = 0.3 either side the surface is
    // near z = 3.59, so these points sit close to the two faces.
    const Rgb left = AtWorld({-0.3f, 0.0f, 3.5f});
    const Rgb right = AtWorld({0.3f, 0.0f, 3.5f});
    EXPECT_GT(right.Brightness(), left.Brightness() + 60);
}

TEST_F(RenderPixelTest, FogTakesFarObjectsTowardsItsColour) {
    RenderLook& look = settings_->Look();
    look.FogEnabled = true;
    look.FogColor = {1.0f, 0.0f, 1.0f};
    look.FogStartDistance = 4.0f;
    look.FogEndDistance = 40.0f;
    // The near box stands about 1 m into the 36 m between fog start and fog end, the far one about
    // 26 m. Green is as far from the magenta fog as two colours can be, 765, which leaves room for
    // the gap of 150 asked for below.
    const Vec3 near_at{-1.0f, 0.0f, 5.0f};
    const Vec3 far_at{6.0f, 0.0f, 30.0f};
    AddBox(near_at, {0, 1, 0, 1});
    MeshRenderer& far_box = AddBox(far_at, {0, 1, 0, 1});
    // At 30 m a box of one metre covers only a pixel or two; four metres make sure the sampled
    // pixel is on it.
    far_box.GetTransform().SetLocalScale(Vec3{4.0f});
    Draw();
    const int near_to_fog = AtWorld(near_at).DistanceTo(look.FogColor);
    const int far_to_fog = AtWorld(far_at).DistanceTo(look.FogColor);
    EXPECT_LT(far_to_fog + 150, near_to_fog);
    // Still the box, not yet all fog.
    EXPECT_GT(far_to_fog, Tolerance);
}

TEST_F(RenderPixelTest, DissolveZeroIsSolidAndOneIsGone) {
    const Vec3 at{0.0f, 0.0f, 4.0f};
    MeshRenderer& box = AddBox(at, {1, 1, 0, 1});
    Draw();
    // Taken at the edge of the same row as the box's centre, because the sky's colour changes with
    // height. The box doesn't reach column 1.
    const Rgb sky = At(1, Height / 2);
    struct Case {
        float dissolve;
        bool visible;
    };
    for (const Case c : {Case{0.0f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.dissolve);
        // The box and its material stay the same between draws, so the renderer must pick up the
        // new value on the next Draw.
        box.SharedMaterial()->SetFloat("_Dissolve", c.dissolve);
        Draw();
        const Rgb centre = AtWorld(at);
        if (c.visible) {
            EXPECT_LE(centre.DistanceTo({1, 1, 0}), Tolerance);
        } else {
            EXPECT_LE(std::abs(centre.Brightness() - sky.Brightness()), Tolerance);
            // Different colours can add up to the same brightness, so the pixel must also be
            // clearly not yellow.
            EXPECT_GT(centre.DistanceTo({1, 1, 0}), 100);
        }
    }
}

TEST_F(RenderPixelTest, TheUiIsDrawnOverTheScene) {
    // Two metres wide with its front at z = 2, the box fills the frame's width and reaches well
    // below the quad, so row 14 shows it.
    AddBox({0.0f, 0.0f, 3.0f}, {1, 0, 0, 1}).GetTransform().SetLocalScale(Vec3{2.0f});
    UiQuad ui;
    const Vec4 green{0, 1, 0, 1};
    // The quad covers x 10 to 38 and y 20 to 44, centred in the 48 by 64 frame. It takes up the
    // same rows whether y is counted from the top or the bottom.
    for (const Vec2 corner : {Vec2{10, 20}, Vec2{38, 20}, Vec2{38, 44}, Vec2{10, 44}}) {
        ui.List.Vertices.push_back(UiVertex{.Position = corner, .Color = green});
    }
    ui.List.Indices = {0, 1, 2, 0, 2, 3};
    ui.List.Revision = 1;
    // The renderer gets a plain pointer to a local, so drawing has to happen before the test body
    // ends.
    renderer_->SetUiSource(&ui);
    Draw();
    EXPECT_LE(At(Width / 2, Height / 2).DistanceTo({0, 1, 0}), Tolerance);
    // Outside the quad the box still shows.
    EXPECT_LE(At(Width / 2, 14).DistanceTo({1, 0, 0}), Tolerance);
}

TEST_F(RenderPixelTest, CopiesOfAMeshWithOneMaterialAreOneDrawCall) {
    auto shared = std::make_shared<Material>("Shared", "Unlit");
    for (int i = 0; i < 20; ++i) {
        // A grid of five columns and four rows: x runs from -2 to 2 and y from -2 to 1. AddBox
        // gives each box its own material, and the shared one replaces it so that all twenty can
        // go into one draw.
        AddBox({static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 2.0f, 12.0f},
               {1, 1, 1, 1})
            .SetSharedMaterial(shared);
    }
    Draw();
    // The sky and one instanced draw of all twenty boxes.
    EXPECT_EQ(renderer_->LastFrame().DrawCalls, 2u);
    // The sky counts as one triangle, so the total is 1 + 240 = 241.
    EXPECT_EQ(renderer_->LastFrame().Triangles, 1u + 20u * 12u);
}

TEST_F(RenderPixelTest, ALaterMaterialSlotDrawsOverAnEarlierOne) {
    // Whichever material the allocator happens to put first, slot 1 shows.
    for (const bool base_first : {true, false}) {
        SCOPED_TRACE(base_first ? "base made first" : "top made first");
        std::shared_ptr<Material> base, top;
        if (base_first) base = std::make_shared<Material>("Base", "Unlit");
        top = std::make_shared<Material>("Top", "Unlit");
        if (!base_first) base = std::make_shared<Material>("Base", "Unlit");
        base->SetColor({1, 0, 0, 1});
        top->SetColor({0, 1, 0, 1});
        const Vec3 at{0.0f, 0.0f, 4.0f};
        MeshRenderer& box = AddBox(at, {1, 1, 1, 1});
        // Both slots draw the same box at the same depth, so depth alone can't decide which one
        // shows; the order of the slots must.
        box.SetSharedMaterials({base, top});
        Draw();
        EXPECT_LE(AtWorld(at).DistanceTo({0, 1, 0}), Tolerance);
        // Otherwise the first round's box would still stand in the same place in the second round.
        world_.DestroyNow(box.GetSceneObject());
    }
}

}  // namespace
