/*
 * Stacks queued suitcases under the runner at the end of the level, then slides the tower forward
 * while it sheds them from the bottom, and finally pays a reward by the zone reached.
 * PlacedFirstElementOfTower has to come first; until then Update leaves the queue alone. The
 * runner is a child of the tower point and the placed suitcases are children of the runner, so
 * moving the point or the runner carries the stack. The lift that brings in the last expected
 * object completes the tower, and after a delay Update switches from building to sliding. The
 * slide ends in CompleteFall, which starts the reward, and the listeners are called once that has
 * run its time.
 */
#include "gameplay/tower/CLevelEndTower.h"

#include <utility>

#include "app/game/CProductSpecificGameManager.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "gameplay/conveyor/CLuggagePlacedLevelEndConveyner.h"
#include "gameplay/luggage/CLuggage.h"
#include "gameplay/plane/CBonusPlane.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/tower/STowerReward.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/spline/TrackSplineComponent.h"
#include "services/sound/CProductSpecificSoundEffects.h"

using platform::Quat;
using platform::Vec3;

namespace {

// The camera backs away as the tower grows, up to this follow-offset z at 30 tower objects.
constexpr float FarthestCameraZ = -30.0f;
constexpr float CameraPullRate = 10.0f;
const Vec3 SideViewFollowOffset{-15.0f, 5.2f, -10.0f};
const Vec3 SideViewEulerDeg{25.0f, 45.0f, 0.0f};
const Vec3 FallenFollowOffset{0.0f, 2.0f, -25.0f};

// The level's track, through the level processor; null (and logged) when there is none.
const platform::TrackSplineComponent* LevelTrack() {
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    if (!processor) {
        platform::Log::Error("CLevelEndTower: there is no level processor to take the track from");
        return nullptr;
    }
    const platform::TrackSplineComponent* spline = processor->Spline.Get();
    if (!spline) platform::Log::Error("Spline is not assigned!");
    return spline;
}

CProductSpecificGameManager* GameManager() {
    return CProductSpecificGameManager::ProductSpecificGameManagerInstance.Get();
}

// The result stays within 0 and 1 for values outside the range. The two ends must differ, since
// their difference is the divisor.
float InverseLerp(float a, float b, float value) {
    return platform::Clamp01((value - a) / (b - a));
}

}  // namespace

void CLevelEndTower::Awake() {
    TowerObjects.clear();
    TowerLuggages.clear();
    LuggageWillBeAddedQueue.clear();
    // The placing interval counts from here, so that the first suitcase also has to wait for it.
    LastPlacedLuggageTimeSec = Time().TimeSinceStart();
}

// ---- place on the track ------------------------------------------------------------------------

float CLevelEndTower::GetTfOnSpline() const {
    const platform::TrackSplineComponent* spline = LevelTrack();
    return spline ? spline->Spline().NearestTf(GetTransform().Position()) : 0.0f;
}

// Without a track DistanceOnSpline keeps its former value.
void CLevelEndTower::CalculateDistanceOnSpline() {
    const platform::TrackSplineComponent* spline = LevelTrack();
    if (!spline) return;
    DistanceOnSpline = spline->Spline().TfToDistance(GetTfOnSpline());
}

// ---- listeners ---------------------------------------------------------------------------------

void CLevelEndTower::AddListenerToOnTowerFalledEvent(std::function<void()> listener) {
    OnTowerFalledAndRewardReceived.push_back(std::move(listener));
}

void CLevelEndTower::RaiseTowerFalledAndRewardReceived() {
    RaiseListeners(OnTowerFalledAndRewardReceived);
}

// ---- building ----------------------------------------------------------------------------------

void CLevelEndTower::AddNewLuggage2Queue(std::shared_ptr<CLuggagePlacedLevelEndConveyner> luggage) {
    // Null entries are kept out here, which lets PlaceNextQueuedLuggage use the front entry
    // without a test.
    if (luggage) LuggageWillBeAddedQueue.push_back(std::move(luggage));
}

void CLevelEndTower::PlacedFirstElementOfTower(CPlayer& player, int target_count) {
    // Later calls are ignored, so the runner enters TowerObjects once and the expected count stays
    // as first given.
    if (IsTowerFirstElementPlaced) return;
    Player = &player;
    player.GetTransform().SetParent(&GetTransform(), true);
    player.Idle();
    TowerObjects.emplace_back(&player.GetSceneObject());
    IsTowerStart2Build = true;
    IsTowerFirstElementPlaced = true;
    if (CProductSpecificGameManager* game = GameManager(); game && game->GetVcamTransposer()) {
        ZOffsetCameraOnTowerFirstElementPlaced = game->GetVcamFollowOffset().z;
    }
    // The runner is itself a tower object, hence the one extra: 12 expected suitcases make a count
    // of 13. With a target of 0 the runner's own first lift already completes the tower.
    TowerCount = target_count + 1;
    StartRoutine(TurnCr(StartMoveSec));
    StartLift(GetTransform().Position(), StartMoveSec);
}

void CLevelEndTower::Update() {
    if (IsTowerStart2Build && !IsTowerCompleted) PullCameraBack();
    if (IsTowerCompleted) {
        if (!IsSlideFinished) Slide();
        return;
    }
    // The queue waits until building has begun: a suitcase hangs under the runner on the point.
    if (!IsTowerStart2Build || LuggageWillBeAddedQueue.empty()) return;
    const float now = Time().TimeSinceStart();
    // At most one suitcase is placed per interval. The time is also renewed when the queued
    // suitcase turned out to be gone, so an empty turn costs a full interval too.
    if (now - LastPlacedLuggageTimeSec <= PlaceIntervalSec) return;
    PlaceNextQueuedLuggage();
    LastPlacedLuggageTimeSec = now;
}

void CLevelEndTower::PullCameraBack() {
    CProductSpecificGameManager* game = GameManager();
    if (!game || !game->GetVcamTransposer()) return;
    // The goal depends on the number of objects, the runner included. From a starting z of -10, 15
    // objects give 14/29 of the way to -30, about -19.7; from 30 objects on it stays at -30.
    const float goal_z =
        platform::Lerp(ZOffsetCameraOnTowerFirstElementPlaced, FarthestCameraZ,
                       InverseLerp(1.0f, 30.0f, static_cast<float>(TowerObjects.size())));
    Vec3 offset = game->GetVcamFollowOffset();
    // Closes a share of the remaining gap each frame, about a sixth at 60 frames per second. The
    // clamp keeps a frame longer than 0.1 s from overshooting the goal.
    offset.z += (goal_z - offset.z) * platform::Clamp01(Time().DeltaTime() * CameraPullRate);
    game->SetVcamFollowOffset(offset);
}

void CLevelEndTower::PlaceNextQueuedLuggage() {
    // Held by value, because pop_front destroys the queue's own pointer while the entry is still
    // needed.
    const std::shared_ptr<CLuggagePlacedLevelEndConveyner> next = LuggageWillBeAddedQueue.front();
    LuggageWillBeAddedQueue.pop_front();
    // A suitcase gone from the level leaves its turn empty.
    if (CLuggage* luggage = next->GetLuggage(); luggage && GetPlayer()) PlaceLuggage(*luggage);
}

// Hangs the suitcase below the stack and lifts the runner to make room for it. The caller must
// have checked that the runner exists, as it is dereferenced here without a test. The new suitcase
// goes to the back of TowerLuggages, so the back is the bottom of the tower, which Slide and
// MoveDownCr rely on.
void CLevelEndTower::PlaceLuggage(CLuggage& luggage) {
    ++PlacedLuggageCount;
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::TowerPlace);
    CPlayer& player = *GetPlayer();
    platform::Transform& transform = luggage.GetTransform();
    transform.SetParent(&player.GetTransform(), true);
    TowerObjects.emplace_back(&luggage.GetSceneObject());
    // The runner is counted as well, so n is 2 for the first suitcase and n - 1 is the number of
    // suitcases placed.
    const float n = static_cast<float>(TowerObjects.size());
    const Vec3 up = platform::WorldUp;
    const Vec3 tower_point = GetTransform().Position();
    const CLuggage* lowest = TowerLuggages.empty() ? nullptr : TowerLuggages.back().Get();
    if (!lowest) {
        // The first one sits just under the runner's feet.
        transform.SetLocalPosition(-up * FirstElementUnderPlayerYOffsetMeter * (n - 1.0f));
        TowerLuggages.emplace_back(&luggage);
        StartLift(tower_point + up * (n - 1.0f) * luggage.GetHeightMeter(), PlaceLiftSec);
        return;
    }
    // Local positions are relative to the runner, so the spacing holds even while a lift is still
    // moving the runner.
    transform.SetLocalPosition(lowest->GetTransform().LocalPosition() -
                               up * DistanceBetweenLuggagesOnTowerMeter);
    TowerLuggages.emplace_back(&luggage);
    // The runner's goal rises by one suitcase height per suitcase: for the third one n is 4, and
    // at 0.5 m each the goal is 1.5 m plus the offset under the feet above the tower point.
    StartLift(tower_point + up * (FirstElementUnderPlayerYOffsetMeter +
                                  luggage.GetHeightMeter() * (n - 1.0f)),
              PlaceLiftSec);
}

void CLevelEndTower::StartLift(Vec3 target, float duration_sec) {
    CPlayer* player = GetPlayer();
    if (!player) return;
    // Two lifts at once would both write the runner's position. The new one starts from wherever
    // the runner is now, so a lift cut short causes no jump.
    StopRoutine(MoveCr);
    MoveCr = StartRoutine(LiftCr(platform::Ref<platform::SceneObject>(&player->GetSceneObject()),
                                 target, duration_sec));
}

// Turns the runner toward the tower point and back to the point's own heading, half the time
// each way.
platform::Routine CLevelEndTower::TurnCr(float duration_sec) {
    const float half = duration_sec / 2.0f;
    const Quat start = GetTransform().Rotation();
    Quat goal = start;
    if (const CPlayer* player = GetPlayer()) {
        Vec3 toward = platform::NormalizedOr(
            GetTransform().Position() - player->GetTransform().Position(), Vec3(0.0f));
        toward.y = 0.0f;
        // When the runner is on the point, or straight above or below it, there is no level
        // direction to face and the goal stays equal to the start.
        if (glm::length(toward) > 1e-6f) goal = platform::LookRotation(toward);
    }
    for (float t = 0.0f; t < duration_sec;) {
        t += Time().DeltaTime();
        // The runner is looked up again after each wait, since it may have gone from the level in
        // between.
        CPlayer* player = GetPlayer();
        if (!player) co_return;
        player->GetTransform().SetRotation(t <= half
                                               ? platform::Blend(start, goal, t / half)
                                               : platform::Blend(goal, start, (t - half) / half));
        co_await platform::NextFrame();
    }
    // The last frame can carry t past the duration, so the heading is set exactly at the end.
    if (CPlayer* player = GetPlayer()) player->GetTransform().SetRotation(start);
}

// Moves `obj` to `target` in `duration_sec`; at the end the pusher goes, and the tower is
// complete once every expected suitcase is in.
platform::Routine CLevelEndTower::LiftCr(platform::Ref<platform::SceneObject> obj, Vec3 target,
                                         float duration_sec) {
    platform::SceneObject* object = obj.Get();
    if (!object) co_return;
    const Vec3 start = object->GetTransform().Position();
    for (float t = 0.0f; t < duration_sec;) {
        t += Time().DeltaTime();
        if (!(object = obj.Get())) co_return;
        object->GetTransform().SetPosition(
            platform::Lerp(start, target, platform::Clamp01(t / duration_sec)));
        co_await platform::NextFrame();
    }
    if ((object = obj.Get())) object->GetTransform().SetPosition(target);
    if (CPlayer* player = GetPlayer()) player->ClosePusherObj();
    // A lift replaced by a later placement is stopped before it gets here, so the count is
    // compared when a lift has run to its end.
    if (static_cast<int>(TowerObjects.size()) == TowerCount) OnTowerCompleted();
}

void CLevelEndTower::OnTowerCompleted() {
    if (CProductSpecificGameManager* game = GameManager()) {
        game->SetCameraOffset(SideViewFollowOffset, platform::QuatFromEulerDeg(SideViewEulerDeg),
                              CameraSwingSec);
    }
    // The tower counts as completed only after this delay; until then Update does not start the
    // slide.
    StartRoutine(CompletedDelayCr());
    // With no suitcase to ride, the runner keeps its idle pose.
    if (!TowerLuggages.empty()) {
        if (CPlayer* player = GetPlayer()) player->Surf();
    }
}

platform::Routine CLevelEndTower::CompletedDelayCr() {
    for (float t = 0.0f; t < CompletedDelaySec; t += Time().DeltaTime()) {
        co_await platform::NextFrame();
    }
    IsTowerCompleted = true;
}

// ---- the slide and the fall --------------------------------------------------------------------

void CLevelEndTower::Slide() {
    // A suitcase gone from the level leaves no gap to slide over.
    while (!TowerLuggages.empty() && !TowerLuggages.back()) TowerLuggages.pop_back();
    const CBonusPlane* plane = CBonusPlane::Instance.Get();
    const bool in_last_zone = plane && plane->GetIsOnLastMultiplierPoint(PlayerPosition());
    // The loop above has removed missing suitcases from the back, so this is null only when the
    // list is empty and may be dereferenced when more than one is left.
    CLuggage* lowest = TowerLuggages.empty() ? nullptr : TowerLuggages.back().Get();
    if (TowerLuggages.size() > 1 && !in_last_zone) {
        const float step = Time().DeltaTime() * SlideSpeedMeterSec;
        DistanceTraveledWithSlideMeter += step;
        GetTransform().Translate(platform::WorldForward * step);
        // Once it hangs on the plane, the bottom suitcase no longer follows the tower, which
        // slides on over it. It stays in the list until it is cleared, because its depth and
        // height are still needed.
        LeaveOnPlane(*lowest);
        // A suitcase 0.8 m deep is cleared after 0.8 m plus the extra distance. The runner, and
        // the rest of the stack with it, then sinks by that suitcase's height onto the next level.
        if (DistanceTraveledWithSlideMeter >= lowest->GetLuggageDeepMeter() + SlideDropExtraMeter) {
            if (CPlayer* player = GetPlayer()) {
                player->GetTransform().Translate(-platform::WorldUp * lowest->GetHeightMeter());
            }
            TowerLuggages.pop_back();
            // The distance is measured afresh for the next suitcase.
            DistanceTraveledWithSlideMeter = 0.0f;
        }
        return;
    }
    if (in_last_zone) {
        StartRoutine(MoveDownCr());
    } else {
        CompleteFall();
    }
    // Set at once, though MoveDownCr may go on for several frames; otherwise Update would start it
    // again on the next one.
    IsSlideFinished = true;
}

void CLevelEndTower::LeaveOnPlane(CLuggage& luggage) {
    CBonusPlane* plane = CBonusPlane::Instance.Get();
    luggage.GetTransform().SetParent(plane ? &plane->GetTransform() : nullptr, true);
}

// In the last zone the tower drops all but its top suitcase, one a frame, where it stands.
platform::Routine CLevelEndTower::MoveDownCr() {
    // The cast comes before the subtraction, so an empty list gives -1 and the loop is skipped,
    // where an unsigned size would wrap round. Five suitcases give 4 drops.
    const int k = static_cast<int>(TowerLuggages.size()) - 1;
    Vec3 base = PlayerPosition();
    for (int i = 0; i < k; ++i) {
        if (i > 0) co_await platform::NextFrame();
        const platform::Ref<CLuggage> next = TowerLuggages.back();
        TowerLuggages.pop_back();
        CLuggage* luggage = next.Get();
        // A suitcase that has gone is taken off the list without lowering the runner.
        if (!luggage) continue;
        if (CPlayer* player = GetPlayer()) {
            player->GetTransform().SetPosition(base -
                                               platform::WorldUp * luggage->GetHeightMeter());
            // Each drop starts from where the last one ended, so heights of 0.5 and 0.4 m bring
            // the runner down 0.9 m in all.
            base = player->GetTransform().Position();
        }
        LeaveOnPlane(*luggage);
    }
    CompleteFall();
}

void CLevelEndTower::CompleteFall() {
    // Keeps the reward from being paid twice, whichever way the slide came to its end.
    if (IsTowerFallCompletedEventCalled) return;
    IsTowerFallCompletedEventCalled = true;
    CPlayer* player = GetPlayer();
    CBonusPlane* plane = CBonusPlane::Instance.Get();
    if (player) {
        if (platform::RigidBody* body = player->GetPhysicsBody()) {
            // Clears any motion left in the body before the runner is handed over to the plane.
            body->SetVelocity(Vec3(0.0f));
            body->SetAngularVelocity(Vec3(0.0f));
        }
        player->GetTransform().SetParent(plane ? &plane->GetTransform() : nullptr, true);
    }
    CProductSpecificGameManager* game = GameManager();
    if (game) {
        if (platform::VirtualCamera* vcam = game->GetVcamVirtualCamera()) {
            // The camera now looks at the plane but follows the tower point, which stays behind
            // because the runner is no longer its child.
            vcam->SetLookAt(plane ? &plane->GetTransform() : nullptr);
            vcam->SetFollow(&GetTransform());
        }
    }
    StartRoutine(RewardCr());
    if (game) game->SetCameraOffset(FallenFollowOffset, platform::IdentityQuat(), CameraSwingSec);
}

// Pays the coins of the level once more, multiplied by the zone the runner stopped in, then lets
// the plane go.
platform::Routine CLevelEndTower::RewardCr() {
    const CBonusPlane* plane = CBonusPlane::Instance.Get();
    // The position is read before the wait below, so movement during the payout does not change
    // the factor.
    const Vec3 position = PlayerPosition();
    const float factor =
        plane ? plane->GetMultiplierFactor(position) : CBonusPlane::FirstZoneFactor;
    RewardMultiplier = factor;
    CProductSpecificGameManager* game = GameManager();
    // Without a game manager the reward is worked out from 0 coins and nothing is collected, but
    // the wait and the listener call still take place.
    const STowerReward reward = STowerReward::For(factor, game ? game->GetCoinCollected() : 0);
    if (game) {
        game->CollectRewardInTime(position, reward.Extra, reward.Delta, Vec3(0.0f),
                                  reward.DurationSec);
    }
    for (float t = 0.0f; t < reward.DurationSec; t += Time().DeltaTime()) {
        co_await platform::NextFrame();
    }
    // Called after the full payout time, so listeners do not act while the coins are still being
    // counted in.
    RaiseTowerFalledAndRewardReceived();
}

CPlayer* CLevelEndTower::GetPlayer() const { return Player.Get(); }

Vec3 CLevelEndTower::PlayerPosition() const {
    const CPlayer* player = GetPlayer();
    // Falls back to the tower point, so the zone tests and the reward still have a position
    // without a runner.
    return player ? player->GetTransform().Position() : GetTransform().Position();
}
