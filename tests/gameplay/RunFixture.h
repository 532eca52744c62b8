#pragma once
// A luggage-run level built in code for the run's tests: a game manager with a camera rig, a
// level processor over a straight track along world z, the runner (steering, stack motion, a
// trigger box, a kinematic body, an animator below it), the level-end conveyor with its tower far
// ahead, an object pool, recorded haptics and rewards, and scripted pointer input. Suitcases,
// items and obstacles are added by the tests where they want them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game/CCameraShaker.h"
#include "app/game/CGameManagerBase.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CProductSpecificItemTags.h"
#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CTime.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/items/CPackableItem.h"
#include "gameplay/luggage/CLuggage.h"
#include "gameplay/luggage/CLuggageGroupMotionController.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/runner/CPlayerInputController.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ClearShotCamera.h"
#include "platform/camera/Noise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/InputScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"
#include "services/haptics/CVibrationManager.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

namespace runtest {

using platform::Vec2;
using platform::Vec3;
using Tags = CProductSpecificItemTags;

class RecordingVibration : public CVibrationManager {
public:
    void Haptic(EHapticTypes type) override { Pulses.push_back(type); }
    std::vector<EHapticTypes> Pulses;
};

// The base game manager with every reward it is asked to pay written down.
class RecordingGameManager : public CGameManagerBase {
public:
    struct Reward {
        Vec3 Position;
        int Point;
        Vec3 ScreenOffset;
        bool PlaySound;
    };
    void CollectReward(Vec3 postion, int point, Vec3 screen_offset,
                       bool play_reward_sound) override {
        Rewards.push_back({postion, point, screen_offset, play_reward_sound});
        CGameManagerBase::CollectReward(postion, point, screen_offset, play_reward_sound);
    }
    std::vector<Reward> Rewards;
};

struct RunOptions {
    double FrameSec = 0.02;  // one physics step per frame by default
    float PhysicsStepSec = 0.02f;
    float TrackX = 0.0f;            // the track runs along world z at this x
    float TowerZ = 400.0f;          // the level-end conveyor and its tower
    std::vector<Vec3> TrackPoints;  // instead of the straight track, when given
};

// Frames and physics steps of 1/64 s: the run's quarter-second animations are exactly 16 frames.
inline RunOptions SixtyFourthFrames() {
    RunOptions options;
    options.FrameSec = 1.0 / 64.0;
    options.PhysicsStepSec = 1.0f / 64.0f;
    return options;
}

// The screen point where drags start in the tests (pixels).
inline const Vec2 ScreenCentre{540.0f, 960.0f};

struct RunLevel {
    explicit RunLevel(RunOptions options = {}) : world(testsupport::FixedFrames(options.FrameSec)) {
        CTime::GetInstance().Zeroize();
        world.Time().SetFixedDeltaTime(options.PhysicsStepSec);
        world.SetInputFeeder([this](platform::Input& in, std::int64_t f) { input.Feed(in, f); });
        BuildApp();
        platform::World::AwakeSuspension build(world);  // the level wakes as a whole
        BuildLevel(options);
    }
    ~RunLevel() { CTime::StartUpTime = 0.0f; }
    RunLevel(const RunLevel&) = delete;
    RunLevel& operator=(const RunLevel&) = delete;

    // A free suitcase lying on the track: trigger box, kinematic body, a body part whose second
    // child is the lid (closed), the "Luggage" tag.
    CLuggage& AddSuitcase(const Vec3& position, const Vec3& scale = Vec3(1.0f)) {
        platform::World::AwakeSuspension build(world);
        platform::SceneObject& suitcase = world.CreateObject("Suitcase");
        suitcase.SetTag(Tags::Luggage);
        suitcase.GetTransform().SetPosition(position);
        suitcase.GetTransform().SetLocalScale(scale);
        platform::SceneObject& shell = world.CreateObject("Shell", &suitcase);
        world.CreateObject("Base", &shell);
        world.CreateObject("Lid", &shell)
            .GetTransform()
            .SetLocalRotation(CLuggage::LidRotation(false));
        suitcase.AddComponent<platform::BoxCollider>(Vec3(0.0f), Vec3(0.5f, 0.22f, 0.85f), true);
        suitcase.AddComponent<platform::RigidBody>().SetKinematic(true);
        return suitcase.AddComponent<CLuggage>();
    }

    CPackableItem& AddItem(const Vec3& position) {
        platform::SceneObject& item = world.CreateObject("Item");
        item.SetTag(Tags::PackableItem);
        item.GetTransform().SetPosition(position);
        item.AddComponent<platform::BoxCollider>(Vec3(0.0f, 0.2f, 0.0f), Vec3(0.6f, 1.0f, 0.6f),
                                                 true);
        return item.AddComponent<CPackableItem>();
    }

    platform::SceneObject& AddObstacle(const Vec3& position) {
        platform::SceneObject& obstacle = world.CreateObject("Obstacle");
        obstacle.SetTag(Tags::Obstacle);
        obstacle.GetTransform().SetPosition(position);
        obstacle.AddComponent<platform::BoxCollider>(Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f, 1.0f, 0.4f),
                                                     true);
        return obstacle;
    }

    // Starts the game manager and steps until the level processor has announced the start.
    void StartRun() {
        game->StartLevel();
        for (int i = 0; i < 10 && !player->GetIsGameStarted(); ++i) world.Frame();
        ASSERT_TRUE(player->GetIsGameStarted()) << "the level processor never started the run";
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    // Steps until `done` holds, at most `max_frames` frames; whether it came to hold.
    template <class Done>
    bool FramesUntil(Done&& done, int max_frames = 600) {
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            world.Frame();
        }
        return done();
    }
    // The next frame's number (what InputScript schedules against).
    std::int64_t NextFrame() const { return world.Time().FrameCount() + 1; }
    float Now() const { return world.Time().TimeSinceStart(); }
    Vec3 RunnerPosition() const { return player->GetTransform().Position(); }
    float Command() const { return steering->GetFilteredHorizontalCommandMagnitude(); }
    std::vector<CLuggage*> Stack() const {
        std::vector<CLuggage*> out;
        for (const auto& ref : player->GetLuggageManager().GetCollectedLuggages()) {
            out.push_back(ref.Get());
        }
        return out;
    }
    // What the runner's trigger does with a suitcase or an item it touches.
    void Touch(const platform::Component& thing) {
        player->Collect(*thing.GetSceneObject().GetComponent<platform::Collider>());
    }
    // Puts `suitcase` on the stack as the runner's touch would.
    void Stack(CLuggage& suitcase) {
        ASSERT_TRUE(suitcase.GetIsCollectable());
        Touch(suitcase);
        ASSERT_TRUE(suitcase.GetIsHaveOwner());
    }
    // Retired: switched off and handed to the pool for later destruction.
    bool IsRetired(const platform::Component& c) const {
        const auto& handed = pool->DestroyedObjects;
        const bool in_pool =
            std::find(handed.begin(), handed.end(),
                      platform::Ref<platform::SceneObject>(&c.GetSceneObject())) != handed.end();
        return in_pool && !c.GetSceneObject().ActiveInHierarchy();
    }

    testsupport::LogCapture log;  // the pool and the game manager talk; tests may look
    platform::World world;
    platform::InputScript input;
    RecordingGameManager* game = nullptr;
    CCameraShaker* shaker = nullptr;
    RecordingVibration* vibration = nullptr;
    CObjectPoolingSystem* pool = nullptr;
    CProductSpecificLevelProcessor* processor = nullptr;
    platform::TrackSplineComponent* spline = nullptr;
    CPlayer* player = nullptr;
    CPlayerInputController* steering = nullptr;
    CLuggageGroupMotionController* motion = nullptr;
    platform::Animator* animator = nullptr;
    CLevelEndConveyner* conveyor = nullptr;
    CLevelEndTower* tower = nullptr;

private:
    void BuildApp() {
        platform::SceneObject& app = world.CreateObject("App");
        world.CreateObject("Main Camera", &app).AddComponent<platform::Camera>();
        game = &app.AddComponent<RecordingGameManager>();
        auto& rig = world.CreateObject("CM ClearShot").AddComponent<platform::ClearShotCamera>();
        platform::SceneObject& vcam = world.CreateObject("CM vcam", &rig.GetSceneObject());
        vcam.AddComponent<platform::VirtualCamera>();
        vcam.AddComponent<platform::Noise>();
        shaker = &vcam.AddComponent<CCameraShaker>();
        game->SetVcamCamera(&rig);
        vibration = &world.CreateObject("Vibration").AddComponent<RecordingVibration>();
        pool = &world.CreateObject("Pool").AddComponent<CObjectPoolingSystem>();
    }

    void BuildLevel(const RunOptions& options) {
        platform::SceneObject& level = world.CreateObject("Level");
        processor = &level.AddComponent<CProductSpecificLevelProcessor>();
        spline =
            &world.CreateObject("Spline", &level).AddComponent<platform::TrackSplineComponent>();
        std::vector<platform::TrackControlPoint> points;
        for (const Vec3& p : options.TrackPoints) points.push_back({p});
        if (points.empty()) {
            points = {{Vec3(options.TrackX, 0, -20)},
                      {Vec3(options.TrackX, 0, options.TowerZ + 40)}};
        }
        spline->SetControlPoints(points);
        platform::SceneObject& runner = world.CreateObject("Runner", &level);
        runner.SetTag(Tags::Player);
        runner.GetTransform().SetPosition({options.TrackX, 0, 0});
        runner.AddComponent<platform::BoxCollider>(Vec3(0, 1, 0), Vec3(1, 2, 1), true);
        runner.AddComponent<platform::RigidBody>().SetKinematic(true);
        steering = &runner.AddComponent<CPlayerInputController>();
        player = &runner.AddComponent<CPlayer>();
        motion = &runner.AddComponent<CLuggageGroupMotionController>();
        animator = &world.CreateObject("Model", &runner).AddComponent<platform::Animator>();
        platform::SceneObject& belt = world.CreateObject("LevelEndConveyner", &level);
        belt.GetTransform().SetPosition({options.TrackX, 0, options.TowerZ});
        conveyor = &belt.AddComponent<CLevelEndConveyner>();
        tower = &world.CreateObject("Tower", &belt).AddComponent<CLevelEndTower>();
        processor->Spline = spline;
        processor->Player = player;
        processor->LevelEndConveyner = conveyor;
        game->LevelProcessor = processor;
    }
};

}  // namespace runtest
