/*
 * Runs a World on the browser's main loop. Run sets up the WebGL2 context, renderer, world and
 * pointer, starts the app and registers RunFrame; from then on control arrives through the page's
 * callbacks. Frame steps the world under a guard and calls Finish when the step fails or the world
 * asks to quit. The running_ flag gates Frame and SetHidden, so callbacks that arrive after Finish
 * do nothing, and failure_ carries the text that is reported at the end.
 */
#include "platform/host/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/audio/AudioListener.h"
#include "platform/core/TimeSource.h"
#include "platform/host/ExitCode.h"
#include "platform/host/FrameGuard.h"
#include "platform/host/web/BrowserPointer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/World.h"

namespace platform {

namespace {

WebHost* running_host = nullptr;

void RunFrame(void* host) { static_cast<WebHost*>(host)->Frame(); }

EM_BOOL OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* host) {
    static_cast<WebHost*>(host)->SetHidden(event->hidden != 0);
    return EM_FALSE;
}

// clang-format off
EM_JS(void, carryon_page_first_frame, (), {
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});

EM_JS(void, carryon_page_failure, (const char* text), {
    if (Module["onFailure"]) Module["onFailure"](UTF8ToString(text));
});
// clang-format on

}  // namespace

WebHost::WebHost(WebHostOptions options, TextSink errors)
    : options_(std::move(options)), errors_(std::move(errors)) {}

WebHost::~WebHost() {
    // running_ implies that Run has set app_ and world_, which Finish dereferences; the app must
    // still be alive here.
    if (running_) Finish();
}

WebHost* WebHost::Current() { return running_host; }

bool WebHost::OpenContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(options_.Canvas.c_str(), &attributes);
    // Emscripten returns a handle above zero on success, and zero or a negative error code
    // otherwise.
    if (context <= 0 ||
        emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        failure_ = "this browser cannot make a WebGL2 context on " + options_.Canvas;
        return false;
    }
    return true;
}

// The page sizes the canvas's pixels at the device pixel ratio; touches come in CSS pixels.
void WebHost::UpdateScreen() {
    int width = 0;
    int height = 0;
    double css_width = 0.0;
    double css_height = 0.0;
    emscripten_get_canvas_element_size(options_.Canvas.c_str(), &width, &height);
    emscripten_get_element_css_size(options_.Canvas.c_str(), &css_width, &css_height);
    // A canvas without pixels keeps the previous screen size and pointer scale.
    if (width <= 0 || height <= 0) return;
    Screen& screen = world_->GetScreen();
    screen.Width = width;
    screen.Height = height;
    // The casts drop fractions: a CSS width of 412.7 becomes 412.
    scale_ = {static_cast<int>(css_width), static_cast<int>(css_height), width, height};
    pointer_->SetScale(scale_);
}

int WebHost::Run(HostedApp& app) {
    app_ = &app;
    // Reported here and not through Finish, which needs the world that does not exist yet.
    if (!OpenContext()) {
        errors_.Write(failure_ + '\n');
        carryon_page_failure(failure_.c_str());
        return ExitCode::Failure;
    }
    renderer_ = std::make_unique<SceneRenderer>();
    WorldConfig config;
    config.Time = std::make_unique<RealTimeSource>();
    config.Seed = options_.Seed;
    world_ = std::make_unique<World>(std::move(config));
    pointer_ = std::make_unique<BrowserPointer>(options_.Canvas.c_str());
    pointer_->SetInput(&world_->GetInput());
    // Done before the app starts, so that its start-up code already finds the canvas's size in the
    // world's screen.
    UpdateScreen();
    world_->AddSystem(*renderer_);
    running_ = true;
    running_host = this;
    if (!StartGuarded(app, *world_, failure_)) {
        Finish();
        return ExitCode::Failure;
    }
    renderer_->SetUiSource(app.UiSource());
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    // 0: the browser's own frame rate (requestAnimationFrame); false: Run returns now.
    emscripten_set_main_loop_arg(RunFrame, this, 0, EM_FALSE);
    return ExitCode::Ok;
}

void WebHost::Frame() {
    if (!running_ || hidden_) return;
    UpdateScreen();
    // frames_run_ counts completed frames, so the one in progress is one more: after 41 good
    // frames, a failure is reported for frame 42.
    const bool ok =
        RunGuarded([&] { world_->Frame(); }, [&] { return FrameWhere(frames_run_ + 1); }, failure_);
    if (ok) ++frames_run_;
    if (ok && frames_run_ == 1) carryon_page_first_frame();
    if (!ok || world_->QuitRequested()) Finish();
}

void WebHost::SetHidden(bool hidden) {
    // A repeated hide must not get through: it would store the host's own pause in
    // sound_was_paused_, and the sound would stay off when the tab returns.
    if (!running_ || hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) {
        // Sound that was already paused before the tab was hidden stays paused afterwards.
        sound_was_paused_ = AudioListener::IsPaused();
        AudioListener::SetPause(true);
        emscripten_pause_main_loop();
        return;
    }
    AudioListener::SetPause(sound_was_paused_);
    emscripten_resume_main_loop();
}

void WebHost::Finish() {
    running_ = false;
    if (running_host == this) running_host = nullptr;
    emscripten_cancel_main_loop();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    // The earliest failure wins: a frame or start-up error, then the world's quit failure, then an
    // error from stopping the app. The app is stopped in each case.
    if (failure_.empty()) failure_ = world_->QuitFailure();
    std::string stop_failure;
    if (!StopGuarded(*app_, *world_, stop_failure) && failure_.empty()) failure_ = stop_failure;
    // renderer_ is declared after world_ and so destroyed before it; the world must have let go of
    // it by then.
    world_->RemoveSystem(*renderer_);
    // The pointer stays subscribed to the canvas until it is destroyed, so later events have to
    // find no Input.
    pointer_->SetInput(nullptr);
    if (failure_.empty()) return;
    errors_.Write(failure_ + '\n');
    carryon_page_failure(failure_.c_str());
}

}  // namespace platform
