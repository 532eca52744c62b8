#pragma once
// `carryon --gallery`: every model of content/models/ turning on a stand with its name, a few
// at a time, page after page; the quickest way to look at art. In a window it loops; headless
// (with --screenshot) it ends after the last page.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "platform/host/HostedApp.h"
#include "platform/scene/Ref.h"
#include "platform/storage/DataFolders.h"

namespace platform {
class SceneObject;
class UiPainter;
}  // namespace platform

class ModelGallery : public platform::HostedApp {
public:
    static constexpr int ModelsPerPage = 4;
    static constexpr float SecondsPerPage = 2.5f;

    ModelGallery(CommandLineOptions options, std::ostream& errors);
    ~ModelGallery() override;

    bool Start(platform::World& world, std::string& error) override;
    void Stop(platform::World& world) override;
    platform::UiDrawSource* UiSource() override;

    // Shows the gallery with the host the options ask for; returns the exit code.
    static int Run(const CommandLineOptions& options, std::ostream& errors);

    // The model names of the content folder, sorted (palettes are not models).
    static std::vector<std::string> ModelNames(const std::filesystem::path& content);
    int PageCount() const;
    // Puts page `page` (from 0) on the stands.
    void ShowPage(platform::World& world, int page);

private:
    void BuildStage(platform::World& world);
    void PlaceModel(platform::World& world, const std::string& name, int slot);

    CommandLineOptions options_;
    std::ostream* errors_;
    platform::DataFolders folders_;
    std::vector<std::string> models_;
    std::unique_ptr<platform::UiPainter> ui_painter_;
    platform::Ref<platform::SceneObject> canvas_;
    std::vector<platform::Ref<platform::SceneObject>> shown_;  // this page's models and labels
};
