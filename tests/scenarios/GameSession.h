#pragma once
// One launch of the whole game for a scenario test: the real application start-up (folders,
// saved preferences, registries, the start-up scene) in a world with a fixed frame time, run
// frame by frame. Quitting and launching again with the same data folder is a new session.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/EAppState.h"
#include "main/Application.h"
#include "platform/core/InputScript.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

namespace scenario {

// What the scenes of the copy's level list play.
enum class LevelContent {
    StandIn,    // the stand-in level (tests/fixtures/stand-in): won 3 s into play with 10 coins
    AsShipped,  // the game's own levels
};

// A copy of the game's content folder that a test may change (scenes, settings) without
// touching the real one, and an empty data folder. Removed with the object. The flow of the game
// is tested on stand-in levels, which end on their own in a known time with known coins.
class ContentCopy {
public:
    explicit ContentCopy(LevelContent levels = LevelContent::StandIn);
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const std::filesystem::path& Content() const { return content_; }
    const std::filesystem::path& Data() const { return data_; }
    // Replaces (or adds) content/<relative> with `text`.
    void Write(const std::string& relative, const std::string& text) const;
    // The scene list of the start-up scene and the build: `scenes` after "Startup", each
    // entry a JSON object of a configured scene, e.g. {"SceneName": "Level01"}.
    // `extra_objects`: more object entries of the start-up scene (JSON, comma-separated).
    void SetSceneList(const std::vector<std::string>& entries, bool random_after_loop,
                      const std::string& extra_objects = "") const;
    // A headless run of the bot through `levels` levels on this content and data.
    CommandLineOptions BotOptions(int levels) const;
    // Level01 becomes the luggage run of the development scene, won when its plane has flown.
    void MakeTheFirstLevelARun() const;

    // The scenes of the start-up scene's list, in order, without the start-up scene itself.
    std::vector<std::string> LevelList() const;

private:
    void UseStandInLevels() const;

    testsupport::TempFolder root_{"scenario"};
    std::filesystem::path content_;
    std::filesystem::path data_;
};

class GameSession {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    // The ads network's settings of a session whose options set none: an interstitial closes
    // itself when its close button shows, as if the player hit it, so that a level played to its
    // result gets there with the shipped start-up scene. Options with Ads = "" keep the content's.
    static constexpr const char* ViewerClosesInterstitials =
        R"({"InterstitialOutcome": "ClosedByViewer"})";

    // Launches: the start-up scene is built; no frame has run yet.
    GameSession(const ContentCopy& content, CommandLineOptions extra = {});
    ~GameSession();  // quits
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    platform::World& World() { return *world_; }
    Application& App() { return *app_; }
    const std::string& StartError() const { return start_error_; }

    void Frames(int count);
    // Runs frames until `done` holds after one (true) or `max_frames` have run (false).
    bool RunUntil(const std::function<bool()>& done, int max_frames = 60 * 60);
    bool RunUntilState(EAppState state, int max_frames = 60 * 60);
    // A full tap (pressed on one frame, released on the next) at the middle of the screen, or at
    // `position` (screen pixels, origin bottom-left).
    void Tap();
    void Tap(platform::Vec2 position);
    // The app states seen at the end of each frame so far, without repeats.
    const std::vector<EAppState>& StatesSeen() const { return states_; }
    std::string ActiveScene() const;
    // Quits now: the app stops and the world goes, as when the player closes the game.
    void Quit();

private:
    void RecordState();

    std::unique_ptr<platform::World> world_;
    std::unique_ptr<Application> app_;
    std::string start_error_;
    std::vector<EAppState> states_;
    platform::InputScript taps_;
};

}  // namespace scenario
