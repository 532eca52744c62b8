#pragma once
// Plays the world in a browser page: a WebGL2 context on the page's canvas, whose pixel size
// (set by the page at the device pixel ratio) is the screen; one world frame per animation
// frame of the browser's main loop, in real time; the canvas's touches and mouse as the
// primary pointer. The game pauses (frames and sound) while the tab is hidden.
//
// Run returns once the loop is set up; the page then calls back each frame, so the host and
// the app must outlive main(). The page learns of the first frame through
// Module.onFirstFrame() and of a failure through Module.onFailure(text), when it defines them.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/TextSink.h"
#include "platform/host/HostedApp.h"
#include "platform/host/PointerPixels.h"

namespace platform {

class BrowserPointer;
class SceneRenderer;
class World;

struct WebHostOptions {
    std::string Canvas = "#canvas";
    std::uint64_t Seed = 1;
};

class WebHost {
public:
    // A failure is also written to `errors` (standard error: the browser's console).
    explicit WebHost(WebHostOptions options, TextSink errors = {});
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // Makes the context and the world, starts `app` and hands the frames to the browser.
    // ExitCode::Failure with one report line when there is no WebGL2 or the app did not start.
    int Run(HostedApp& app);

    void Frame();
    void SetHidden(bool hidden);
    int FramesRun() const { return frames_run_; }
    // The canvas's CSS size and pixel size as of the last frame.
    const PixelScale& CanvasScale() const { return scale_; }

    // The host whose loop runs the page, or null (a page has one).
    static WebHost* Current();

private:
    bool OpenContext();
    void UpdateScreen();
    // Stops the loop and the app; the page shows `failure_` when there is one.
    void Finish();

    WebHostOptions options_;
    TextSink errors_;
    HostedApp* app_ = nullptr;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<BrowserPointer> pointer_;
    std::string failure_;
    PixelScale scale_{};
    int frames_run_ = 0;
    bool sound_was_paused_ = false;
    bool hidden_ = false;
    bool running_ = false;
};

}  // namespace platform
