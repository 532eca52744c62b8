#pragma once
// A level end built in code, for the conveyor, tower and plane tests. On "App": the luggage-run
// game manager (its camera rig set) and the object pool. The level: a processor over a straight
// track along z, a runner at z = 80 (still until the game starts), the level-end conveyor at
// z = 100 (waypoints at z = 104, 106 and 108, a suitcase's height up) with the tower point at
// z = 110 as its child, and the bonus plane whose first child holds the zone boundaries, every
// 3 m from z = 111 (six zones, x1.2 to x2.2). Frames last 1/64 s, binary-exact.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/game/CProductSpecificGameManager.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/game/GameManagerTestKit.h"
#include "app/level/CProductSpecificItemTags.h"
#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CTime.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/conveyor/CLuggagePlacedLevelEndConveyner.h"
#include "gameplay/conveyor/CNormalConveyner.h"
#include "gameplay/items/CPackableItem.h"
#include "gameplay/luggage/CLuggage.h"
#include "gameplay/luggage/CLuggageGroupMotionController.h"
#include "gameplay/plane/CBonusPlane.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"
#include "support/LogCapture.h"

namespace leveltest {

using platform::Vec3;
using Tags = CProductSpecificItemTags;

constexpr double FrameSec = 1.0 / 64.0;
constexpr float SuitcaseHeight = 0.5875f;

struct LevelEnd {
    LevelEnd() : world(testsupport::FixedFrames(FrameSec)) {
        CTime::GetInstance().Zeroize();
        platform::SceneObject& app = world.CreateObject("App");
        world.CreateObject("Main Camera", &app).AddComponent<platform::Camera>();
        game = &app.AddComponent<CProductSpecificGameManager>();
        app.AddComponent<CObjectPoolingSystem>();
        rig.emplace(world);
        {
            platform::World::AwakeSuspension build(world);  // the level wakes as a whole
            level = &world.CreateObject("Level");
            processor = &level->AddComponent<CProductSpecificLevelProcessor>();
            auto& track = world.CreateObject("Track", level);
            spline = &track.AddComponent<platform::TrackSplineComponent>();
            spline->SetControlPoints({{Vec3(0, 0, 0)}, {Vec3(0, 0, 260)}});
            BuildRunner();
            BuildConveyor();
            BuildPlane();
            processor->Spline = spline;
            processor->Player = player;
            processor->LevelEndConveyner = conveyor;
            game->LevelProcessor = processor;
        }
        game->SetVcamCamera(rig->rig);
        game->SetVcamFollowOffset({0, 7, -11});
    }
    ~LevelEnd() { CTime::StartUpTime = 0.0f; }
    LevelEnd(const LevelEnd&) = delete;
    LevelEnd& operator=(const LevelEnd&) = delete;

    void BuildRunner() {
        platform::SceneObject& runner = world.CreateObject("Runner", level);
        runner.SetTag(Tags::Player);
        runner.GetTransform().SetPosition({0, 0, 80});
        player = &runner.AddComponent<CPlayer>();
        runner.AddComponent<CLuggageGroupMotionController>();
        runner_box = &runner.AddComponent<platform::BoxCollider>();
        runner_box->SetTrigger(true);
        runner.AddComponent<platform::RigidBody>().SetKinematic(true);
        animator = &world.CreateObject("Character", &runner).AddComponent<platform::Animator>();
    }

    void BuildConveyor() {
        platform::SceneObject& belt = world.CreateObject("LevelEnd", level);
        belt.SetTag(Tags::FinishConveyer);
        belt.GetTransform().SetPosition({0, 0, 100});
        // The belt's entry, across the whole road.
        auto& entry = belt.AddComponent<platform::BoxCollider>();
        entry.SetTrigger(true);
        entry.SetShape({0, 0.6f, 1}, {10, 2, 2});
        conveyor = &belt.AddComponent<CLevelEndConveyner>();
        for (float z : {104.0f, 106.0f, 108.0f}) {
            platform::SceneObject& point = world.CreateObject("WayPoint", &belt);
            point.GetTransform().SetPosition({0, SuitcaseHeight, z});
            conveyor->WayPoints.emplace_back(&point.GetTransform());
        }
        platform::SceneObject& point = world.CreateObject("Tower", &belt);
        point.GetTransform().SetPosition({0, 0, 110});
        tower = &point.AddComponent<CLevelEndTower>();
    }

    void BuildPlane() {
        platform::SceneObject& body = world.CreateObject("Plane", level);
        body.GetTransform().SetPosition({0, 0, 111});
        plane = &body.AddComponent<CBonusPlane>();
        platform::SceneObject& zones = world.CreateObject("Zones", &body);
        for (int i = 0; i < 7; ++i) {
            platform::SceneObject& boundary = world.CreateObject("Boundary", &zones);
            boundary.GetTransform().SetPosition({0, 0, 111.0f + 3.0f * static_cast<float>(i)});
        }
    }

    // A free suitcase, shaped as the game's: a kinematic trigger with a lid at child 1 of child 0.
    CLuggage& AddSuitcase(const Vec3& position) {
        platform::SceneObject& s = world.CreateObject("Suitcase", level);
        s.SetTag(Tags::Luggage);
        s.GetTransform().SetPosition(position);
        s.AddComponent<platform::RigidBody>().SetKinematic(true);
        s.AddComponent<platform::BoxCollider>().SetTrigger(true);
        platform::SceneObject& look = world.CreateObject("Body", &s);
        world.CreateObject("Handle", &look);
        world.CreateObject("Lid", &look);
        return s.AddComponent<CLuggage>();
    }

    // A suitcase collected into the runner's stack.
    CLuggage& StackSuitcase() {
        CLuggage& luggage = AddSuitcase(player->GetTransform().Position() + Vec3(0, 0, 1));
        player->GetLuggageManager().OnCollectLuggage(luggage, platform::WorldForward);
        return luggage;
    }

    CPackableItem& AddItem(const Vec3& position) {
        platform::SceneObject& item = world.CreateObject("Item", level);
        item.SetTag(Tags::PackableItem);
        item.GetTransform().SetPosition(position);
        item.AddComponent<platform::BoxCollider>().SetTrigger(true);
        return item.AddComponent<CPackableItem>();
    }

    // A record as the conveyor makes it of a stacked suitcase, here delivered to the tower at
    // once.
    std::shared_ptr<CLuggagePlacedLevelEndConveyner> Delivered() {
        return std::make_shared<CLuggagePlacedLevelEndConveyner>(
            StackSuitcase(), conveyor->WayPoints, conveyor->GetConveynerSpeedMeterSec());
    }

    // Delivers `count` suitcases and starts building with that many expected.
    void BuildTower(int count) {
        for (int i = 0; i < count; ++i) tower->AddNewLuggage2Queue(Delivered());
        tower->PlacedFirstElementOfTower(*player, count);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    static int FramesIn(double seconds) { return static_cast<int>(seconds / FrameSec); }
    // Frames until `done` holds; false when it still does not after `max_frames`.
    bool FramesUntil(const std::function<bool()>& done, int max_frames = 2000) {
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            world.Frame();
        }
        return done();
    }

    Vec3 RunnerPosition() const { return player->GetTransform().Position(); }
    Vec3 TowerPoint() const { return tower->GetTransform().Position(); }
    int StackCount() const { return player->GetCurrentCollectedLuggageCount(); }

    testsupport::LogCapture log;  // the pool silences the info lines
    platform::World world;
    std::optional<gametest::CameraRig> rig;
    CProductSpecificGameManager* game = nullptr;
    platform::SceneObject* level = nullptr;
    CProductSpecificLevelProcessor* processor = nullptr;
    platform::TrackSplineComponent* spline = nullptr;
    CPlayer* player = nullptr;
    platform::BoxCollider* runner_box = nullptr;
    platform::Animator* animator = nullptr;
    CLevelEndConveyner* conveyor = nullptr;
    CLevelEndTower* tower = nullptr;
    CBonusPlane* plane = nullptr;
};

}  // namespace leveltest
