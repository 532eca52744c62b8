#pragma once
// Drawing for a headless run that takes screenshots: a surfaceless GL context, an offscreen
// frame of the asked size that becomes the world's screen, the scene renderer, and the shots,
// written as frame-NNNNNN.png (the frame number, so the files sort) every so much game time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/ScreenshotOptions.h"
#include "platform/host/ScreenshotSchedule.h"
#include "platform/host/headless/EglOffscreenContext.h"

namespace platform {

class GlRenderTarget;
class SceneRenderer;
class UiDrawSource;
class World;

class OffscreenRendering {
public:
    explicit OffscreenRendering(ScreenshotOptions options);
    ~OffscreenRendering();
    OffscreenRendering(const OffscreenRendering&) = delete;
    OffscreenRendering& operator=(const OffscreenRendering&) = delete;

    // Creates the context, the frame and the renderer and joins `world`, whose screen takes the
    // frame's size. False with `error`.
    bool Start(World& world, std::string& error);
    // Where the UI the renderer draws last comes from; null draws none.
    void SetUiSource(UiDrawSource* source);
    // Before each frame of `frame_seconds`: the world draws into the offscreen frame, and only
    // when the frame will be saved (nobody sees the others).
    void BeforeFrame(const World& world, double frame_seconds);
    // After each frame: saves a shot when it is due. False with `error` when writing fails.
    bool AfterFrame(World& world, std::string& error);
    void Stop(World& world);

    int ShotsWritten() const { return shots_written_; }
    std::int64_t FramesDrawn() const;
    const SceneRenderer* Renderer() const { return renderer_.get(); }

private:
    bool Shoot(std::int64_t frame, std::string& error);

    ScreenshotOptions options_;
    EglOffscreenContext context_;
    std::unique_ptr<GlRenderTarget> target_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
    ScreenshotSchedule schedule_;
    bool shot_due_ = false;  // this frame is drawn, so it is shot
    int shots_written_ = 0;
};

}  // namespace platform
