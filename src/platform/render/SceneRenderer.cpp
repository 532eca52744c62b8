/*
 * Turns one world into one frame of GL calls. Draw packs the camera and the world's look into a
 * FrameView, clears the target, fills three reused lists (mesh items, shadow quads, particle
 * quads) and hands them to the passes in a fixed order. The RenderRegistry is not split by world,
 * so every lookup filters out components that are inactive or belong to another world. Mesh items
 * point into the mesh cache and at materials, so the list is rebuilt before it is drawn and must
 * not be used past its frame.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/camera/Camera.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlFrame.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlMeshPass.h"
#include "platform/render/gl/GlQuadPass.h"
#include "platform/render/gl/GlSkyPass.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

// Renderers without a material of their own draw in plain white.
const Material& DefaultMaterial() {
    static const Material material("Default");
    return material;
}

// Only the colour's alpha decides, not the texture. The margin below 1 keeps rounding errors
// opaque: 0.9995 is drawn with depth writes, 0.99 is blended.
bool IsTransparent(const Material& material) { return material.Color().a < 0.999f; }

// Applied right to left: scale, then rotation, then translation. Column 3 therefore holds the
// position unchanged, which GatherMeshes relies on for its depth.
Mat4 ModelMatrix(const Transform& t) {
    return glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation()) *
           glm::scale(Mat4(1.0f), t.LossyScale());
}

}  // namespace

SceneRenderer::SceneRenderer()
    : meshes_(std::make_unique<GlMeshCache>()),
      sky_(std::make_unique<GlSkyPass>()),
      mesh_pass_(std::make_unique<GlMeshPass>()),
      quad_pass_(std::make_unique<GlQuadPass>()),
      ui_pass_(std::make_unique<GlUiPass>()) {
    ok_ = sky_->Ok() && mesh_pass_->Ok() && quad_pass_->Ok() && ui_pass_->Ok();
}

SceneRenderer::~SceneRenderer() = default;

// The first active settings of this world in registry order win; a world without them gets a
// default RenderLook.
RenderLook SceneRenderer::LookOf(const World& world) {
    for (const RenderSettings* settings : RenderRegistry::Get().Settings()) {
        if (&settings->GetWorld() == &world && settings->IsActiveAndEnabled()) {
            return settings->Look();
        }
    }
    return {};
}

FrameView SceneRenderer::ViewOf(const Camera& camera, const World& world) {
    FrameView view;
    const Transform& t = camera.GetTransform();
    view.ViewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    view.CameraPosition = t.Position();
    view.CameraRight = t.Right();
    view.CameraUp = t.Up();
    view.CameraForward = t.Forward();
    view.Look = LookOf(world);
    view.ScreenSize = camera.ScreenSize();
    return view;
}

void SceneRenderer::GatherMeshes(const World& world, const FrameView& view) {
    draw_list_.Clear();
    for (MeshRenderer* renderer : RenderRegistry::Get().Meshes()) {
        if (&renderer->GetWorld() != &world || !renderer->IsActiveAndEnabled()) continue;
        const MeshLibrary::MeshPtr& mesh = renderer->Mesh();
        if (!mesh || mesh->Empty()) continue;
        DrawItem item;
        // The cache keeps each GlMesh behind a unique_ptr, so this pointer stays valid while later
        // lookups add entries to the map.
        item.Mesh = &meshes_->Get(mesh);
        item.Model = ModelMatrix(renderer->GetTransform());
        // Distance along the view direction, not straight-line distance: an origin 10 ahead and 5
        // to the side has depth 10. It is negative behind the camera.
        item.Depth = glm::dot(Vec3(item.Model[3]) - view.CameraPosition, view.CameraForward);
        // Each slot draws the whole mesh with its material (the meshes have no sub-meshes); a
        // later slot draws over an earlier one.
        const std::size_t slots = std::max<std::size_t>(renderer->MaterialCount(), 1);
        for (std::size_t slot = 0; slot < slots; ++slot) {
            const Material* material = renderer->SharedMaterialAt(slot).get();
            item.Material = material ? material : &DefaultMaterial();
            item.Slot = slot;
            draw_list_.Add(item, IsTransparent(*item.Material));
        }
    }
    // Must follow the last Add: the mesh pass merges only neighbouring items into one draw, and
    // blending needs its order from back to front.
    draw_list_.Sort();
}

void SceneRenderer::GatherQuads(const World& world, const FrameView& view) {
    shadows_.Clear();
    particles_.Clear();
    for (const BlobShadow* shadow : RenderRegistry::Get().Shadows()) {
        if (&shadow->GetWorld() != &world || !shadow->IsActiveAndEnabled()) continue;
        shadows_.AddShadow(shadow->GetTransform().Position(), shadow->Radius(), shadow->Opacity(),
                           view.Look.GroundHeight);
    }
    for (const ParticleSystem* system : RenderRegistry::Get().Particles()) {
        if (&system->GetWorld() != &world || !system->IsActiveAndEnabled()) continue;
        particles_.AddParticles(*system, view);
    }
}

void SceneRenderer::DropMeshesWhenLibraryChanged() {
    const std::uint64_t revision = MeshLibrary::Default().Revision();
    if (revision == library_revision_) return;
    library_revision_ = revision;
    meshes_->DropUnused();
}

void SceneRenderer::Draw(World& world) {
    if (!drawing_) return;
    // The order of these checks matters to readers of LastFrame: with drawing off the previous
    // numbers stay, while a failed shader leaves zeros and the frame is not counted.
    stats_ = {};
    if (!ok_) return;
    ++frames_drawn_;
    const Screen& screen = world.GetScreen();
    const Camera* camera = Camera::Main(world);
    // Without a main camera the look is still needed, for the clear colour and the sky; only the
    // scene passes are skipped.
    const FrameView view = camera ? ViewOf(*camera, world) : FrameView{.Look = LookOf(world)};
    // Runs before gathering, since freeing a GlMesh afterwards would leave dangling pointers in
    // the draw list.
    DropMeshesWhenLibraryChanged();
    GlFrame::Begin(screen.Width, screen.Height, view.Look.SkyHorizon);
    sky_->Draw(view.Look, stats_);
    if (camera) {
        GatherMeshes(world, view);
        GatherQuads(world, view);
        // Needed even when nothing is opaque, because it also uploads the matrices that
        // DrawTransparent reads. Shadows come next so that they blend onto finished opaque
        // surfaces and lie beneath transparent ones.
        mesh_pass_->DrawOpaque(draw_list_, view, stats_);
        quad_pass_->Draw(shadows_, view, stats_);
        mesh_pass_->DrawTransparent(draw_list_, view, stats_);
        quad_pass_->Draw(particles_, view, stats_);
    }
    if (ui_source_) {
        const Vec2 size{static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
        ui_pass_->Draw(ui_source_->BuildUiDrawList(world), size, stats_);
    }
}

}  // namespace platform
