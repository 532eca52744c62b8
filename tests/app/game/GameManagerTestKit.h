#pragma once
// A small level scene for the game-manager and level-processor tests: a world with fixed,
// binary-exact frames, scripted pointer input, a game manager on an "App" object and a level
// processor that writes every call it gets into a journal.
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/game/CCameraShaker.h"
#include "app/game/CGameManagerBase.h"
#include "app/game/CLevelProcessorBase.h"
#include "foundation/CTime.h"
#include "platform/camera/AimComposer.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ClearShotCamera.h"
#include "platform/camera/FollowBody.h"
#include "platform/camera/Noise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/InputScript.h"
#include "platform/core/TimeSource.h"
#include "platform/scene/World.h"
#include "progression/CUserPersistentData.h"
#include "support/FixedFrames.h"
#include "support/Recorder.h"

namespace gametest {

using testsupport::Journal;

using testsupport::FixedFrames;

// Writes "<frame> <Call>" for every call the game manager makes.
class RecordingLevelProcessor : public CLevelProcessorBase {
public:
    explicit RecordingLevelProcessor(Journal& journal) : journal_(journal) {}

    void StartLevel() override { Note("StartLevel"); }
    void RunLevelAtTabToStartWait() override { Note("RunLevelAtTabToStartWait"); }
    void PrerunOnce() override { Note("PrerunOnce"); }
    void RunLevel() override { Note("RunLevel"); }
    void EndLevel() override { Note("EndLevel"); }
    void LevelEndingStarted() override { Note("LevelEndingStarted"); }
    void OnMouseDownStart() override { Note("OnMouseDownStart"); }
    void OnMouseDown() override { Note("OnMouseDown"); }
    void OnMouseUp() override { Note("OnMouseUp"); }
    void ReturnedToMainMenu() override { Note("ReturnedToMainMenu"); }
    void OnRestartEntered() override { Note("OnRestartEntered"); }
    void OnLevelSkipped() override { Note("OnLevelSkipped"); }

    void Note(const std::string& call) {
        journal_.push_back(std::to_string(Time().FrameCount()) + " " + call);
    }

private:
    Journal& journal_;
};

// The base game manager, with its swipe hooks written into a journal and its protected steps
// reachable from the tests.
class RecordingGameManager : public CGameManagerBase {
public:
    explicit RecordingGameManager(Journal& journal) : journal_(journal) {}

    using CGameManagerBase::Cam;
    using CGameManagerBase::GetInputs;

    void OnSwipe(float a) override { Note("OnSwipe", a); }
    void OnSwipeUp(float a) override { Note("OnSwipeUp", a); }
    void OnSwipeDown(float a) override { Note("OnSwipeDown", a); }

private:
    void Note(const char* hook, float angle) {
        journal_.push_back(std::to_string(Time().FrameCount()) + " " + hook + "(" +
                           std::to_string(static_cast<int>(std::lround(angle))) + ")");
    }
    Journal& journal_;
};

// A world with an "App" object holding the game manager (of type GM) and a "Level" object
// holding a recording level processor. Frames last `frame_sec`; input follows `Input`.
template <class GM = RecordingGameManager>
struct LevelScene {
    explicit LevelScene(double frame_sec = 0.125) : world(FixedFrames(frame_sec)) {
        CTime::GetInstance().Zeroize();
        world.SetInputFeeder([this](platform::Input& in, std::int64_t f) { Input.Feed(in, f); });
        app = &world.CreateObject("App");
        // The level's camera, found by the game manager at its creation.
        world.CreateObject("Main Camera", app).AddComponent<platform::Camera>();
        if constexpr (std::is_constructible_v<GM, Journal&>) {
            game = &app->template AddComponent<GM>(journal);
        } else {
            game = &app->template AddComponent<GM>();
        }
        level = &world.CreateObject("Level");
        processor = &level->AddComponent<RecordingLevelProcessor>(journal);
        game->LevelProcessor = processor;
    }
    ~LevelScene() { CTime::StartUpTime = 0.0f; }
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    // Frames until the game manager is running the level (late launch mode).
    void StartAndRun() {
        game->StartLevel();
        Frames(2);  // Init, Prerun
    }
    std::int64_t Frame() const { return world.Time().FrameCount(); }

    platform::World world;
    platform::InputScript Input;
    Journal journal;
    platform::SceneObject* app = nullptr;
    GM* game = nullptr;
    platform::SceneObject* level = nullptr;
    RecordingLevelProcessor* processor = nullptr;
};

// Journal entries of one frame, without the frame number.
inline Journal AtFrame(const Journal& journal, std::int64_t frame) {
    const std::string prefix = std::to_string(frame) + " ";
    Journal out;
    for (const auto& e : journal) {
        if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
    }
    return out;
}

// A clear-shot rig with one virtual camera carrying a follow body, an aim, a noise and a shaker.
struct CameraRig {
    explicit CameraRig(platform::World& world) {
        rig = &world.CreateObject("CM ClearShot").AddComponent<platform::ClearShotCamera>();
        platform::SceneObject& v = world.CreateObject("CM vcam", &rig->GetSceneObject());
        vcam = &v.AddComponent<platform::VirtualCamera>();
        body = &v.AddComponent<platform::FollowBody>();
        aim = &v.AddComponent<platform::AimComposer>();
        noise = &v.AddComponent<platform::Noise>();
        shaker = &v.AddComponent<CCameraShaker>();
    }
    platform::ClearShotCamera* rig;
    platform::VirtualCamera* vcam;
    platform::FollowBody* body;
    platform::AimComposer* aim;
    platform::Noise* noise;
    CCameraShaker* shaker;
};

// Keeps the credited coins in memory, without the preference store.
class CountingUserData : public CUserPersistentData {
public:
    void Awake() override { Instance = this; }
    void Update() override {}
    void AddCoins(int val) override { Credited.push_back(val); }
    std::vector<int> Credited;
};

}  // namespace gametest
