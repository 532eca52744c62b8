/*
 * Prepares a private copy of the game's content and runs launches of the game on it. ContentCopy
 * fills a temporary folder and rewrites scenes as JSON text; GameSession takes its two folders,
 * builds a world with a fixed frame time and starts the application in it. Changes to the start-up
 * scene must be written before the session is constructed. Sessions on one copy share its data
 * folder, which carries saved progress from launch to launch. Frames do all the work: a tap is
 * only queued, and the app state is recorded after each frame.
 */
#include "scenarios/GameSession.h"

#include <nlohmann/json.hpp>

#include "app/shell/CAppBase.h"
#include "platform/core/TimeSource.h"
#include "platform/scene/content/Scenes.h"
#include "support/FixedFrames.h"

namespace scenario {

// Both paths are built from root_, which must therefore stay declared before them in the class.
ContentCopy::ContentCopy(LevelContent levels) : content_(root_ / "content"), data_(root_ / "data") {
    std::filesystem::create_directories(data_);
    const std::filesystem::path source(CARRYON_SOURCE_DIR);
    std::filesystem::copy(source / "content", content_, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(source / "tests/fixtures/stand-in/StandInLevel.json",
                               content_ / "templates/StandInLevel.json");
    if (levels == LevelContent::StandIn) UseStandInLevels();
}

std::vector<std::string> ContentCopy::LevelList() const {
    // Comments in the file are accepted; malformed JSON throws.
    const auto startup =
        nlohmann::json::parse(testsupport::ReadFile(content_ / "scenes/Startup.json"), nullptr,
                              true, /*ignore_comments=*/true);
    std::vector<std::string> names;
    for (const auto& object : startup["objects"]) {
        // An object made from a template alone has no components of its own.
        if (!object.contains("components")) continue;
        const auto manager = object["components"].find("CProductSpecificSceneManager");
        if (manager == object["components"].end()) continue;
        for (const auto& entry : (*manager)["SceneConfigEntries"]) {
            if (entry["SceneName"] != "Startup") names.push_back(entry["SceneName"]);
        }
    }
    return names;
}

void ContentCopy::UseStandInLevels() const {
    for (const std::string& name : LevelList()) {
        Write("scenes/" + name + ".json",
              "{ \"name\": \"" + name +
                  "\", \"objects\": [ { \"template\": \"LevelScene\" },\n"
                  "  { \"template\": \"StandInLevel\", \"name\": \"Level 1\" } ] }\n");
    }
}

void ContentCopy::Write(const std::string& relative, const std::string& text) const {
    testsupport::WriteFile(content_ / relative, text);
}

void ContentCopy::SetSceneList(const std::vector<std::string>& entries, bool random_after_loop,
                               const std::string& extra_objects) const {
    std::string list = "{\"SceneName\": \"Startup\"}";
    for (const std::string& entry : entries) list += ",\n" + entry;
    // The whole file is replaced: objects of the shipped start-up scene, such as an ads manager,
    // are gone unless `extra_objects` brings them back.
    Write("scenes/Startup.json",
          "{ \"name\": \"Startup\", \"objects\": [\n"
          "  { \"name\": \"SubjectCreator\", \"components\": { \"CSubjectCreator\": {} } },\n"
          "  { \"name\": \"SceneManager\", \"components\": { \"CProductSpecificSceneManager\": {\n"
          "      \"IsRandomSceneLoadAfterLevelLoop\": " +
              std::string(random_after_loop ? "true" : "false") +
              ",\n"
              "      \"SceneConfigEntries\": [" +
              list + "] } } }" + (extra_objects.empty() ? "" : ",\n" + extra_objects) + " ] }\n");
}

CommandLineOptions ContentCopy::BotOptions(int levels) const {
    CommandLineOptions options;
    options.Headless = true;
    options.Autoplay = true;
    options.Levels = levels;
    options.DataDir = data_;
    options.ContentDir = content_;
    return options;
}

void ContentCopy::MakeTheFirstLevelARun() const {
    Write("scenes/Level01.json", R"({ "name": "Level01", "objects": [
        { "template": "LevelScene" }, { "template": "RunLevel", "name": "Level 1" } ] })");
}

GameSession::GameSession(const ContentCopy& content, CommandLineOptions options) {
    // The headless mode and both folders are forced, whatever the caller's options say.
    options.Headless = true;
    // Only unset options get the default; an empty string counts as set.
    if (!options.Ads) options.Ads = ViewerClosesInterstitials;
    options.DataDir = content.Data();
    options.ContentDir = content.Content();
    platform::WorldConfig config = testsupport::FixedFrames(FrameSeconds);
    config.Seed = options.Seed;
    world_ = std::make_unique<platform::World>(std::move(config));
    // The feeder reads taps_ through `this` on each frame, so the session must stay at its
    // address; copying is deleted.
    world_->SetInputFeeder(
        [this](platform::Input& input, std::int64_t frame) { taps_.Feed(input, frame); });
    app_ = std::make_unique<Application>(options);
    // Makes sure that a failed start leaves a text, so tests need only compare StartError() with
    // "".
    if (!app_->Start(*world_, start_error_) && start_error_.empty()) {
        start_error_ = "the application did not start";
    }
}

GameSession::~GameSession() { Quit(); }

void GameSession::Quit() {
    // Makes a second call harmless, as when the destructor follows an explicit Quit.
    if (!world_) return;
    // The order matters: the application stops while its world exists, then the objects are
    // destroyed, then the world, and the application last.
    app_->Stop(*world_);
    world_->DestroyAllNow();
    world_.reset();
    app_.reset();
}

void GameSession::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        world_->Frame();
        RecordState();
    }
}

bool GameSession::RunUntil(const std::function<bool()>& done, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
        // A frame runs before the first check, so a condition that already holds still costs one
        // frame, and a limit of 0 gives false.
        Frames(1);
        if (done()) return true;
    }
    return false;
}

bool GameSession::RunUntilState(EAppState state, int max_frames) {
    return RunUntil(
        [state] {
            // Null while no app object exists, for example before its scene is loaded; that counts
            // as not there yet.
            const CAppBase* app = CAppBase::Instance.Get();
            return app && app->AppState == state;
        },
        max_frames);
}

void GameSession::Tap() {
    Tap({world_->GetScreen().Width * 0.5f, world_->GetScreen().Height * 0.5f});
}

void GameSession::Tap(platform::Vec2 position) {
    // At frame count 100 the press is set for frame 101 and the release for 102. Nothing happens
    // until frames run, and a new tap replaces a script not yet played.
    const std::int64_t next = world_->Time().FrameCount() + 1;
    taps_ = platform::InputScript().Press(next, position).Release(next + 1, position);
}

std::string GameSession::ActiveScene() const {
    const platform::Scenes* scenes = platform::Scenes::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

void GameSession::RecordState() {
    const CAppBase* app = CAppBase::Instance.Get();
    if (!app) return;
    // Only neighbours are merged: A, A, B, A is kept as A, B, A. A state entered and left within
    // one frame is not seen.
    if (states_.empty() || states_.back() != app->AppState) states_.push_back(app->AppState);
}

}  // namespace scenario
