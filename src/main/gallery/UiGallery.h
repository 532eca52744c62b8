#pragma once
// `carryon --ui-gallery`: the UI kit's hints, touch visualiser, easing curves and widgets that
// no scene of the game's flow shows, one page after another with a title (UiGalleryPages). In
// a window it loops; headless (with --screenshot) it ends after the last page.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "main/gallery/UiGalleryPages.h"
#include "platform/host/HostedApp.h"
#include "platform/scene/Ref.h"
#include "platform/storage/DataFolders.h"

namespace platform {
class SceneObject;
class Text;
class UiPainter;
}  // namespace platform

class UiGallery : public platform::HostedApp {
public:
    explicit UiGallery(CommandLineOptions options);
    ~UiGallery() override;

    bool Start(platform::World& world, std::string& error) override;
    void Stop(platform::World& world) override;
    platform::UiDrawSource* UiSource() override;

    // Shows the gallery with the host the options ask for; returns the exit code.
    static int Run(const CommandLineOptions& options, std::ostream& errors);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const UiGalleryPages::Page& PageAt(int page) const { return pages_.at(page); }
    // The page shown at `seconds` into a pass, and the length of a pass.
    int PageAtTime(float seconds) const;
    float PassSeconds() const;
    // Replaces the page shown by page `page` (from 0).
    void ShowPage(platform::World& world, int page);
    int ShownPage() const { return shown_page_; }

private:
    void BuildStage(platform::World& world);

    CommandLineOptions options_;
    platform::DataFolders folders_;
    std::vector<UiGalleryPages::Page> pages_;
    std::unique_ptr<platform::UiPainter> ui_painter_;
    platform::Ref<platform::SceneObject> canvas_;
    platform::Ref<platform::SceneObject> page_root_;
    platform::Ref<platform::Text> title_;
    platform::Ref<platform::Text> counter_;
    int shown_page_ = -1;
};
