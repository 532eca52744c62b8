/*
 * Draws a world that has no window into an offscreen target and saves chosen frames as PNG files.
 * Start builds the context, the target and the renderer, then adds the renderer to the world as a
 * system. Each frame is bracketed by BeforeFrame, which decides whether a shot is due, and
 * AfterFrame, which reads the pixels back and writes them. Stop has to come before destruction,
 * because the world was handed a renderer that this object owns.
 */
#include "platform/host/headless/OffscreenRendering.h"

#include <system_error>

#include "platform/host/PngFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/scene/World.h"

namespace platform {

OffscreenRendering::OffscreenRendering(ScreenshotOptions options)
    : options_(std::move(options)), schedule_(options_.EverySeconds) {}

// The renderer and the frame go before the context they live in.
OffscreenRendering::~OffscreenRendering() {
    renderer_.reset();
    target_.reset();
}

bool OffscreenRendering::Start(World& world, std::string& error) {
    std::error_code failed;
    std::filesystem::create_directories(options_.Folder, failed);
    if (failed) {
        error = "cannot make the screenshot folder " + options_.Folder.string() + ": " +
                failed.message();
        return false;
    }
    // The target and the renderer below are made of GL objects, so the context must exist first.
    if (!context_.Create(error)) return false;
    target_ = std::make_unique<GlRenderTarget>(options_.Width, options_.Height);
    if (!target_->Complete()) {
        error = "offscreen GL: cannot make a " + std::to_string(options_.Width) + " x " +
                std::to_string(options_.Height) + " frame";
        return false;
    }
    renderer_ = std::make_unique<SceneRenderer>();
    if (!renderer_->Ok()) {
        error = "offscreen GL: the renderer's shaders do not build (see the log)";
        return false;
    }
    world.GetScreen().Width = options_.Width;
    world.GetScreen().Height = options_.Height;
    world.AddSystem(*renderer_);
    return true;
}

void OffscreenRendering::SetUiSource(UiDrawSource* source) {
    // Before a successful Start the source is dropped, not remembered.
    if (renderer_) renderer_->SetUiSource(source);
}

void OffscreenRendering::BeforeFrame(const World& world, double frame_seconds) {
    if (!target_ || !renderer_) return;
    target_->Bind();
    // The clock still shows the frame's start: at 1.95 s with a 0.05 s frame, the schedule is
    // asked about 2.0 s.
    const double end_of_frame = world.Time().UnscaledTimeSinceStart() + frame_seconds;
    shot_due_ = schedule_.TakeIfDue(end_of_frame, frame_seconds);
    renderer_->SetDrawing(shot_due_);
}

std::int64_t OffscreenRendering::FramesDrawn() const {
    return renderer_ ? renderer_->FramesDrawn() : 0;
}

bool OffscreenRendering::AfterFrame(World& world, std::string& error) {
    // The frame drawn is the frame shot: the decision was taken before it ran.
    if (!renderer_ || !shot_due_) return true;
    // Cleared before the write, so a failed shot is not tried again without a new BeforeFrame.
    shot_due_ = false;
    return Shoot(world.Time().FrameCount(), error);
}

bool OffscreenRendering::Shoot(std::int64_t frame, std::string& error) {
    target_->ReadPixels(pixels_);
    if (!PngFile::Write(ScreenshotSchedule::ShotFile(options_.Folder, frame), target_->Width(),
                        target_->Height(), pixels_, error)) {
        return false;
    }
    ++shots_written_;
    return true;
}

void OffscreenRendering::Stop(World& world) {
    if (renderer_) world.RemoveSystem(*renderer_);
}

}  // namespace platform
