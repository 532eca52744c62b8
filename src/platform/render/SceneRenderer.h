#pragma once
// Draws a world through its main camera, as a world system in the Draw phase: the sky, the
// mesh renderers (one instanced draw per mesh and material), blob shadows, transparent meshes
// back to front, particles, then the UI from its draw source. It draws into whatever
// framebuffer is bound, of the world's screen size. Needs a current GL context for its whole
// life; a steady frame allocates nothing.
#include <cstdint>
#include <memory>

#include "platform/render/BillboardBuilder.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameStats.h"
#include "platform/render/FrameView.h"
#include "platform/scene/World.h"

namespace platform {

class Camera;
class GlMeshCache;
class GlMeshPass;
class GlQuadPass;
class GlSkyPass;
class GlUiPass;
class UiDrawSource;

class SceneRenderer : public WorldSystem {
public:
    SceneRenderer();
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // False when a shader did not build (the log says which): then nothing is drawn.
    bool Ok() const { return ok_; }
    // Where the UI comes from; null draws none.
    void SetUiSource(UiDrawSource* source) { ui_source_ = source; }
    // What the last drawn frame submitted.
    const FrameStats& LastFrame() const { return stats_; }
    // While off, Draw draws nothing: a headless run draws only the frames it saves.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    std::int64_t FramesDrawn() const { return frames_drawn_; }

    void Draw(World& world) override;

private:
    static RenderLook LookOf(const World& world);
    static FrameView ViewOf(const Camera& camera, const World& world);
    void GatherMeshes(const World& world, const FrameView& view);
    void GatherQuads(const World& world, const FrameView& view);
    // Meshes no renderer holds any more leave the GPU when the library has changed.
    void DropMeshesWhenLibraryChanged();

    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlSkyPass> sky_;
    std::unique_ptr<GlMeshPass> mesh_pass_;
    std::unique_ptr<GlQuadPass> quad_pass_;
    std::unique_ptr<GlUiPass> ui_pass_;
    UiDrawSource* ui_source_ = nullptr;
    DrawList draw_list_;
    BillboardBuilder shadows_;
    BillboardBuilder particles_;
    FrameStats stats_;
    std::uint64_t library_revision_ = 0;
    bool ok_ = false;
    bool drawing_ = true;
    std::int64_t frames_drawn_ = 0;
};

}  // namespace platform
