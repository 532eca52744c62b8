#pragma once
// The tower point at the end of the track, a child of the level-end conveyor, where the runner
// climbs onto the suitcases it brought. Once the game has ended the runner turns and moves onto
// the point; each suitcase the conveyor delivers is slotted under it and lifts it by one
// suitcase. When all are in, the camera swings to the side, the runner surfs, and the tower
// slides over the bonus plane's deck, leaving its lowest suitcase behind every 1.5 m, until one
// is left or the runner is in the last multiplier zone. Then it has fallen: the runner rides the
// plane, the coins are multiplied by the zone it stopped in, and the fall-and-reward list lets
// the plane take off.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/game/CListenerList.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class CBonusPlane;
class CLuggage;
class CLuggagePlacedLevelEndConveyner;
class CPlayer;

class CLevelEndTower : public platform::Component {
public:
    void Awake() override;
    void Update() override;

    // Measures the tower point's distance along the level processor's track (once it is ready).
    void CalculateDistanceOnSpline();
    // TF of the track point nearest to the tower point; 0 without a track.
    float GetTfOnSpline() const;

    // A suitcase the conveyor delivered; it is placed once building has begun.
    void AddNewLuggage2Queue(std::shared_ptr<CLuggagePlacedLevelEndConveyner> luggage);
    // Starts building (once): the runner moves onto the tower point; `target_count` suitcases
    // are expected.
    void PlacedFirstElementOfTower(CPlayer& player, int target_count);

    void AddListenerToOnTowerFalledEvent(std::function<void()> listener);
    // The last step of the reward: lets the plane take off.
    void RaiseTowerFalledAndRewardReceived();

    bool GetIsTowerStart2Build() const { return IsTowerStart2Build; }
    bool GetIsTowerCompleted() const { return IsTowerCompleted; }
    bool GetIsSlideFinished() const { return IsSlideFinished; }
    bool GetIsTowerFallCompleted() const { return IsTowerFallCompletedEventCalled; }
    int GetTowerCount() const { return TowerCount; }
    int GetTowerObjectCount() const { return static_cast<int>(TowerObjects.size()); }
    int GetTowerLuggageCount() const { return static_cast<int>(TowerLuggages.size()); }
    int GetQueuedLuggageCount() const { return static_cast<int>(LuggageWillBeAddedQueue.size()); }
    // For the run's report: suitcases the tower was built of, and the multiplier it paid (0
    // until the reward is counted).
    int GetPlacedLuggageCount() const { return PlacedLuggageCount; }
    float GetRewardMultiplier() const { return RewardMultiplier; }

    // Metres along the track of the nearest point to the tower (clamped to the track).
    float DistanceOnSpline = 0.0f;

    static constexpr float StartMoveSec = 0.45f;
    static constexpr float PlaceLiftSec = 0.05f;
    static constexpr float PlaceIntervalSec = 0.065f;
    static constexpr float CompletedDelaySec = 0.5f;
    static constexpr float CameraSwingSec = 0.5f;
    // A suitcase is left behind after its depth plus this much of slide.
    static constexpr float SlideDropExtraMeter = 0.5f;

private:
    CPlayer* GetPlayer() const;
    void PullCameraBack();
    void PlaceNextQueuedLuggage();
    void PlaceLuggage(CLuggage& luggage);
    void StartLift(platform::Vec3 target, float duration_sec);
    platform::Routine TurnCr(float duration_sec);
    platform::Routine LiftCr(platform::Ref<platform::SceneObject> obj, platform::Vec3 target,
                             float duration_sec);
    void OnTowerCompleted();
    platform::Routine CompletedDelayCr();
    void Slide();
    // Leaves `luggage` where it is, on the plane.
    void LeaveOnPlane(CLuggage& luggage);
    platform::Routine MoveDownCr();
    void CompleteFall();
    platform::Routine RewardCr();
    // The runner's world position; the tower point's when there is no runner.
    platform::Vec3 PlayerPosition() const;

    bool IsTowerStart2Build = false;
    bool IsTowerFirstElementPlaced = false;
    platform::Ref<CPlayer> Player;
    std::vector<platform::Ref<platform::SceneObject>> TowerObjects;
    platform::RoutineHandle MoveCr;
    int TowerCount = 0;
    int PlacedLuggageCount = 0;
    float RewardMultiplier = 0.0f;
    bool IsTowerCompleted = false;
    // The back is the lowest suitcase.
    std::vector<platform::Ref<CLuggage>> TowerLuggages;
    CListenerList OnTowerFalledAndRewardReceived;
    bool IsTowerFallCompletedEventCalled = false;
    float LastPlacedLuggageTimeSec = 0.0f;
    std::deque<std::shared_ptr<CLuggagePlacedLevelEndConveyner>> LuggageWillBeAddedQueue;
    float DistanceBetweenLuggagesOnTowerMeter = 0.351f;
    float ZOffsetCameraOnTowerFirstElementPlaced = 0.0f;
    float FirstElementUnderPlayerYOffsetMeter = 0.2025f;
    float SlideSpeedMeterSec = 18.0f;
    float DistanceTraveledWithSlideMeter = 0.0f;
    bool IsSlideFinished = false;
};
