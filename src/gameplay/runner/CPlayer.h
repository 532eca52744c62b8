#pragma once
// The runner: the player's character. Once play starts it moves along the track on its own at a
// ramped speed, collects what it touches into its suitcase stack, is thrown back by obstacles,
// pays the conveyor-drop reward with its short combo, and keeps the total of packed items with
// two listener lists (for the UI and the scenery).
#include <functional>
#include <memory>
#include <optional>

#include "app/game/CListenerList.h"
#include "foundation/CRampGeneric.h"
#include "gameplay/ICollector.h"
#include "gameplay/luggage/CLuggageManager.h"
#include "gameplay/runner/CCharacterAnimController.h"
#include "gameplay/runner/CSplineMovementController.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider;
class RigidBody;
class SceneObject;
}  // namespace platform

class CLuggage;
class CLuggageGroupMotionController;
class CPlayerInputController;

class CPlayer : public platform::Component, public ICollector {
public:
    // What the level's play came to so far, for run reports; the game itself never reads it.
    struct SPlayCounters {
        int LuggagesCollected = 0;  // stacked suitcases, one picked up again after a fall too
        int ItemsPacked = 0;        // items packed into the stack, lost ones included
        int ObstacleHits = 0;       // obstacles run into by the runner or a stacked suitcase
        int ConveyorDrops = 0;      // stacked suitcases a conveyor took
    };

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // --- what suitcases and other gameplay parts call ---
    void Collect(platform::Collider& other) override;
    void DropLuggage(CLuggage& luggage);
    void DropLuggages2Conveyner(CLuggage& luggage);
    void AddTotalCollectedPackedItemCount(int increase_rate);
    void AddListener2ChangePackedItemCountEvent(std::function<void()> listener);
    void AddListenerIncreasedPackedItemCountEvent(std::function<void()> listener);
    void AddListener2DecreasedPackedItemCountEvent(std::function<void()> listener);

    int GetTotalCollectedPackedItemCount() const { return TotalCollectedPackeItemCount; }
    const SPlayCounters& GetPlayCounters() const { return PlayCounters; }
    int GetCurrentCollectedLuggageCount() const;
    float GetTF() const;
    platform::Vec3 GetCurrentTangent() const;

    // --- distance tests along the current track direction ---
    bool IsPointFrontOfPlayer(const platform::Vec3& position) const;
    bool IsPointFarFromPlayer(const platform::Vec3& position, float far_treshold_meter) const;
    bool IsPointDistanceToPlayerInRange(const platform::Vec3& position, float range_start,
                                        float range_end) const;

    float GetPlayerDeepMeter() const { return PlayerDeepMeter; }
    float GetForwardSpeedMeterSec() const { return ForwardSpeedMeterSec; }
    float GetCurrentForwardSpeedMeterSec() const { return ForwardSpeedRamp.GetCurrentVal(); }
    platform::Collider* GetCollider() const;
    platform::RigidBody* GetPhysicsBody() const;
    CLuggageManager& GetLuggageManager() { return *LuggageManager; }
    bool GetIsGameStarted() const { return IsGameStarted; }
    bool GetIsGameEndded() const { return IsGameEndded; }

    void Idle();
    void Surf();
    void ClosePusherObj();

    // Runs the stack's scale wave: one suitcase pulse every 0.01 s, from the second-last down.
    void StartScaleWave(int start_index);

    // The runner is thrown back to this speed by an obstacle.
    static constexpr float CrashSpeedMeterSec = -20.0f;

private:
    void OnGameStart();
    void OnGameEnd();
    void OnCrush2Obstacle();
    platform::Routine ScaleWaveCr(int start_index);
    // How far `position` lies past the point `ahead_meter` in front of the runner, measured
    // along the current track tangent.
    float AlongPastPointAhead(const platform::Vec3& position, float ahead_meter) const;

    float ForwardSpeedMeterSec = 12.5f;
    std::optional<CSplineMovementController> SplineMovementController;
    bool IsGameStarted = false;
    bool IsGameEndded = false;
    platform::Ref<CPlayerInputController> InputController;
    CRampGeneric HorizontalSpeedRamp;
    std::unique_ptr<CLuggageManager> LuggageManager;
    CRampGeneric ForwardSpeedRamp;
    platform::Ref<CLuggageGroupMotionController> LuggageGroupMotionController;
    float PlayerDeepMeter = 1.0f;
    std::optional<CCharacterAnimController> AnimController;
    int TotalCollectedPackeItemCount = 0;
    CListenerList OnIncreasedPackedItemCount;
    CListenerList OnDecreasedPackedItemCount;
    platform::Ref<platform::Collider> Collider;
    platform::Ref<platform::RigidBody> Rigid;
    float TimeLastDropConveyner = 0.0f;
    int DropConveynerPoint = 2;
    platform::Ref<platform::SceneObject> PusherObj;
    SPlayCounters PlayCounters;
};
