#pragma once
// The scenery reveal's level, built in code: a level processor of a given season over a straight
// track along world z, the runner standing at z 0 on it, the level end far ahead, and scenery
// pieces (a renderer whose material has "_Dissolve", a summer and a winter material) placed
// where a test wants them. Frames last 0.125 s, so the 0.8 s reveal and the 5 s timer fall on
// known frames.
#include <memory>
#include <vector>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CProductSpecificItemTags.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/map/CEnvironment.h"
#include "gameplay/map/CMap.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

namespace maptest {

using platform::Vec3;

inline constexpr double FrameSec = 0.125;

struct MapLevel {
    // The track runs through the runner's start at the origin along `heading` (flat).
    explicit MapLevel(ELevelType season = ELevelType::Summer, Vec3 heading = Vec3(0, 0, 1))
        : world(testsupport::FixedFrames(FrameSec)) {
        platform::SceneObject& level = world.CreateObject("Level");
        processor = &level.AddComponent<CProductSpecificLevelProcessor>();
        processor->LevelType = season;
        auto& spline =
            world.CreateObject("Track", &level).AddComponent<platform::TrackSplineComponent>();
        spline.SetControlPoints({{-20.0f * heading}, {600.0f * heading}});
        processor->Spline = &spline;
        platform::SceneObject& runner = world.CreateObject("Runner", &level);
        runner.SetTag(CProductSpecificItemTags::Player);
        player = &runner.AddComponent<CPlayer>();
        processor->Player = player;
        platform::SceneObject& end = world.CreateObject("LevelEnd", &level);
        end.GetTransform().SetPosition({0.0f, 0.0f, 550.0f});
        processor->LevelEndConveyner = &end.AddComponent<CLevelEndConveyner>();
        world.CreateObject("Tower", &end).AddComponent<CLevelEndTower>();
        summer->SetColor({1.0f, 0.95f, 0.85f, 1.0f});
        winter->SetColor({0.85f, 0.92f, 1.0f, 1.0f});
        reveal->SetFloat("_Dissolve", 0.0f);
    }

    // A piece standing `ahead_meter` in front of the runner's start, beside the track.
    CEnvironment& AddPiece(float ahead_meter, const Vec3& scale = Vec3(1.0f)) {
        return AddPieceAt({8.0f, 0.0f, ahead_meter}, scale);
    }
    CEnvironment& AddPieceAt(const Vec3& position, const Vec3& scale = Vec3(1.0f)) {
        platform::World::AwakeSuspension build(world);  // it wakes with its materials set
        platform::SceneObject& piece = world.CreateObject("Piece");
        piece.SetTag(CProductSpecificItemTags::Enviroment);
        piece.GetTransform().SetPosition(position);
        piece.GetTransform().SetLocalScale(scale);
        platform::SceneObject& model = world.CreateObject("Model", &piece);
        model.AddComponent<platform::MeshRenderer>().SetSharedMaterial(reveal);
        auto& environment = piece.AddComponent<CEnvironment>();
        environment.PossibleMaterialsAfterResolved = {summer, winter};
        pieces.emplace_back(&environment);
        return environment;
    }
    std::vector<CEnvironment*> AddPieces(const std::vector<float>& ahead_meters) {
        std::vector<CEnvironment*> out;
        for (float ahead : ahead_meters) out.push_back(&AddPiece(ahead));
        return out;
    }

    // The map the level processor makes when play begins, over every piece added so far.
    CMap& MakeMap() {
        map = std::make_unique<CMap>(player, pieces);
        return *map;
    }

    void PackItems(int count) {
        for (int i = 0; i < count; ++i) player->AddTotalCollectedPackedItemCount(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    void MoveRunnerTo(float z) { player->GetTransform().SetPosition({0.0f, 0.0f, z}); }

    // Which of `of` are open, as 1 and 0 in order.
    static std::vector<int> Opened(const std::vector<CEnvironment*>& of) {
        std::vector<int> out;
        for (const CEnvironment* piece : of) out.push_back(piece->GetIsOpened() ? 1 : 0);
        return out;
    }

    testsupport::LogCapture log;
    platform::World world;
    CProductSpecificLevelProcessor* processor = nullptr;
    CPlayer* player = nullptr;
    std::shared_ptr<platform::Material> reveal = std::make_shared<platform::Material>("Reveal");
    std::shared_ptr<platform::Material> summer = std::make_shared<platform::Material>("Summer");
    std::shared_ptr<platform::Material> winter = std::make_shared<platform::Material>("Winter");
    std::vector<platform::Ref<CEnvironment>> pieces;
    std::unique_ptr<CMap> map;
};

}  // namespace maptest
