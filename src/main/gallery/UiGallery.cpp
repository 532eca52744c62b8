/*
 * Runs a timed slide show of UI pages inside a hosted world. Start picks the content folder, makes
 * the painter and builds a stage that lasts for the run: sky settings, camera, canvas, title and
 * counter. A page turner component then maps the game time to a page in its updates and calls
 * ShowPage when that page is not the one shown. ShowPage replaces the page's root under the canvas
 * and leaves the stage alone, so BuildStage has to run first.
 */
#include "main/gallery/UiGallery.h"

#include <cmath>
#include <ostream>

#include "main/Application.h"
#include "main/gallery/GalleryLabel.h"
#include "platform/camera/Camera.h"
#include "platform/core/Clock.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/draw/UiPainter.h"

using platform::Vec2;
using platform::Vec3;

namespace {

// Turns the pages as the game time passes them; headless runs end after the last one.
class UiPageTurner : public platform::Component {
public:
    UiGallery* Gallery = nullptr;
    bool QuitAfterLastPage = false;

    void Update() override {
        const float seconds = Time().TimeSinceStart();
        // Tested before the time is wrapped: at exactly the length of a pass fmod gives 0, which
        // would bring the first page back just before the quit.
        if (QuitAfterLastPage && seconds >= Gallery->PassSeconds()) {
            GetWorld().RequestQuit();
            return;
        }
        // With a pass of 30 s, 31.5 s wraps to 1.5 s, so a second pass runs like the first.
        const int page = Gallery->PageAtTime(std::fmod(seconds, Gallery->PassSeconds()));
        // ShowPage builds the whole page anew, so calling it for the page already shown would
        // restart that page in each frame.
        if (page != Gallery->ShownPage()) Gallery->ShowPage(GetWorld(), page);
    }
};

}  // namespace

UiGallery::UiGallery(CommandLineOptions options)
    : options_(std::move(options)), pages_(UiGalleryPages::All()) {}

UiGallery::~UiGallery() = default;

float UiGallery::PassSeconds() const {
    float seconds = 0.0f;
    for (const UiGalleryPages::Page& page : pages_) seconds += page.Seconds;
    return seconds;
}

// Takes the pages' lengths off until the rest is negative. With first pages of 5.5 s each, 5.5 s
// leaves 0 after the first, which is not negative, so the second page starts exactly there.
int UiGallery::PageAtTime(float seconds) const {
    for (int page = 0; page < PageCount(); ++page) {
        seconds -= pages_[page].Seconds;
        if (seconds < 0.0f) return page;
    }
    // A time at or past the end of the pass stays on the last page.
    return PageCount() - 1;
}

bool UiGallery::Start(platform::World& world, std::string& error) {
    if (!Application::ChooseContentFolder(options_, folders_, error)) return false;
    // Set before a page is built: the pages look up and load their templates through this default
    // library.
    platform::ContentLibrary::Default().SetRoot(folders_.ContentFolder());
    Application::RegisterContentNames();
    ui_painter_ = std::make_unique<platform::UiPainter>();
    BuildStage(world);
    auto& turner = world.CreateObject("PageTurner").AddComponent<UiPageTurner>();
    // A plain pointer, so the gallery must outlive the turner's updates; in Run it is a local that
    // lives until RunHosted returns.
    turner.Gallery = this;
    turner.QuitAfterLastPage = options_.Headless;
    return true;
}

void UiGallery::Stop(platform::World& /*world*/) { ui_painter_.reset(); }

// Null until Start has made the painter, and again after Stop.
platform::UiDrawSource* UiGallery::UiSource() { return ui_painter_.get(); }

// A deep sea-blue sky, so that the white hands and trails read; the camera turns the hints'
// viewport points into the screen and carries their particle trails.
void UiGallery::BuildStage(platform::World& world) {
    auto& settings = world.CreateObject("RenderSettings").AddComponent<platform::RenderSettings>();
    settings.Look().SkyTop = Vec3(0.08f, 0.2f, 0.38f);
    settings.Look().SkyHorizon = Vec3(0.16f, 0.46f, 0.58f);
    platform::SceneObject& camera = world.CreateObject("MainCamera");
    camera.SetTag(platform::Camera::MainCameraTag);
    camera.GetTransform().SetLocalPosition(Vec3(0.0f, 1.0f, -10.0f));
    camera.AddComponent<platform::Camera>();

    platform::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    canvas_ = &canvas;
    title_ = GalleryLabel::Add(world, canvas, "", Vec2(0.5f, 0.93f), 72, Vec2(1000.0f, 100.0f))
                 .GetComponent<platform::Text>();
    counter_ = GalleryLabel::Add(world, canvas, "", Vec2(0.5f, 0.975f), 36, Vec2(600.0f, 50.0f))
                   .GetComponent<platform::Text>();
}

void UiGallery::ShowPage(platform::World& world, int page) {
    // Hidden at once: the old page goes only at the end of the frame, after it is drawn.
    if (platform::SceneObject* old = page_root_.Get()) {
        old->SetActive(false);
        world.Destroy(*old);
    }
    shown_page_ = page;
    // `page` must lie from 0 to PageCount() - 1; at() throws for any other.
    const UiGalleryPages::Page& shown = pages_.at(page);
    title_->SetText(shown.Title);
    counter_->SetText("UI GALLERY " + std::to_string(page + 1) + "/" + std::to_string(PageCount()));
    platform::SceneObject& root = UiGalleryPages::Stretched(world, *canvas_.Get(), shown.Title);
    page_root_ = &root;
    shown.Build(world, root);
}

int UiGallery::Run(const CommandLineOptions& options, std::ostream& errors) {
    UiGallery gallery(options);
    // Headless, the gallery ends itself after its last page; the budget is only a bound.
    const int frames = options.Frames.value_or(60 * 60 * 10);
    return Application::RunHosted(gallery, options, errors, frames);
}
