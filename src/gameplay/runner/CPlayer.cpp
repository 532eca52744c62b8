/*
 * Runs the runner: moves it along the spline, sorts out what it touches, and reports changes in
 * its packed items. Awake builds the ramps, the luggage manager and the animator wrapper; the
 * level processor's start event then creates the spline controller and sets Update going, and its
 * end event stops it. Trigger contacts lead to collecting or crashing, and stack changes go
 * through LuggageManager. Item totals reach the label and the map through two listener lists, one
 * for rises and one for falls. The distance tests at the end serve the map's choice of pieces.
 */
#include "gameplay/runner/CPlayer.h"

#include "app/game/CGameManagerBase.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CProductSpecificItemTags.h"
#include "gameplay/ICollectableItem.h"
#include "gameplay/items/CPackableItem.h"
#include "gameplay/luggage/CLuggage.h"
#include "gameplay/luggage/CLuggageGroupMotionController.h"
#include "gameplay/map/CMap.h"
#include "gameplay/runner/CPlayerInputController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "services/haptics/CVibrationManager.h"
#include "services/sound/CProductSpecificSoundEffects.h"

using platform::Vec3;
using Tags = CProductSpecificItemTags;

namespace {

// Distance tests measure from this far in front of the runner.
constexpr float FrontReferenceMeter = 30.0f;
constexpr float RangeReferenceMeter = 1.0f;
// Conveyor drops closer together than this build a combo.
constexpr float DropComboWindowSec = 1.0f;
constexpr int DropComboStep = 2;
constexpr float ScaleWaveStepSec = 0.01f;

}  // namespace

void CPlayer::ReadFields(platform::FieldReader& fields) { fields.Read("PusherObj", PusherObj); }

void CPlayer::Awake() {
    if (auto* processor =
            CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get()) {
        const platform::Ref<CPlayer> self(this);
        processor->AddListenerGameStartEvent([self] {
            if (CPlayer* player = self.Get()) player->OnGameStart();
        });
        processor->AddListenerGameEndEvent([self] {
            if (CPlayer* player = self.Get()) player->OnGameEnd();
        });
    }
    InputController = GetComponent<CPlayerInputController>();
    const float max_command =
        InputController ? InputController->GetMaxHorizontalCommandMagnitude() : 30.0f;
    HorizontalSpeedRamp = CRampGeneric();
    // The rate is twice the largest command, so going from rest to full sideways speed takes half
    // a second.
    HorizontalSpeedRamp.SetRampRate(2.0f * max_command);
    HorizontalSpeedRamp.SetTargetVal(0.0f);
    // Its stopwatch runs from here: a start more than half a second later begins at full speed.
    ForwardSpeedRamp = CRampGeneric();
    ForwardSpeedRamp.SetRampRate(2.0f * ForwardSpeedMeterSec);
    LuggageManager = std::make_unique<CLuggageManager>(*this);
    LuggageGroupMotionController = GetComponent<CLuggageGroupMotionController>();
    if (CLuggageGroupMotionController* motion = LuggageGroupMotionController.Get()) {
        // The controller gets a plain pointer; ownership stays with the unique_ptr here, so the
        // pointer must not be used after this player is gone.
        motion->SetLuggageManager(LuggageManager.get());
    }
    // OnGameStart, Idle and Surf use this wrapper without a check, so none of them may run before
    // Awake.
    AnimController.emplace(GetComponentInChildren<platform::Animator>());
    Collider = GetComponent<platform::Collider>();
    Rigid = GetComponent<platform::RigidBody>();
}

void CPlayer::OnGameStart() {
    IsGameStarted = true;
    // Created only now; Update uses it unchecked and relies on IsGameStarted to keep it out before
    // this point.
    SplineMovementController.emplace(GetSceneObject());
    ForwardSpeedRamp.SetTargetVal(ForwardSpeedMeterSec);
    AnimController->Run();
}

void CPlayer::OnGameEnd() {
    IsGameEndded = true;
    ForwardSpeedRamp.SetCurrentVal(0.0f);
    HorizontalSpeedRamp.SetCurrentVal(0.0f);
}

void CPlayer::Update() {
    if (!IsGameStarted || IsGameEndded) return;
    const float speed = ForwardSpeedRamp.Update();
    if (CLuggageGroupMotionController* motion = LuggageGroupMotionController.Get()) {
        motion->SetForwardSpeedMeterSec(speed);
        motion->SetCurrentSplineTangent(GetCurrentTangent());
    }
    // The second read in the same frame sees no time pass and returns the same speed.
    SplineMovementController->UpdatePosition(ForwardSpeedRamp.Update(),
                                             HorizontalSpeedRamp.Update());
}

void CPlayer::OnTriggerEnter(platform::Collider& other) {
    Collect(other);
    // Tested apart from Collect, which returns early for anything that is not collectable, as an
    // obstacle may be.
    if (other.CompareTag(Tags::Obstacle)) OnCrush2Obstacle();
}

void CPlayer::Collect(platform::Collider& other) {
    const auto* item = other.GetSceneObject().GetComponent<ICollectableItem>();
    if (!item || !item->GetIsCollectable()) return;
    if (other.CompareTag(Tags::Luggage)) {
        if (auto* luggage = other.GetSceneObject().GetComponent<CLuggage>()) {
            // OnCollectLuggage returns nothing and may refuse a suitcase, for instance one beyond
            // the level end, so only a grown stack counts as a pickup.
            const int stacked = LuggageManager->GetCollectLuggagesCount();
            LuggageManager->OnCollectLuggage(*luggage, GetCurrentTangent());
            if (LuggageManager->GetCollectLuggagesCount() > stacked)
                ++PlayCounters.LuggagesCollected;
        }
    } else if (other.CompareTag(Tags::PackableItem)) {
        // With no suitcase to fill, the item stays where it is, still collectable.
        CLuggage* luggage = LuggageManager->GetCurrentFillingLuggage();
        auto* packable = other.GetSceneObject().GetComponent<CPackableItem>();
        if (luggage && packable) packable->OnPickUpByPlayer(*luggage);
    }
}

void CPlayer::OnCrush2Obstacle() {
    ++PlayCounters.ObstacleHits;
    // Speed falls at once to the crash value, then ramps back up to full.
    ForwardSpeedRamp.SetCurrentVal(CrashSpeedMeterSec);
    ForwardSpeedRamp.SetTargetVal(ForwardSpeedMeterSec);
    LuggageManager->DropAllLuggages(GetCurrentTangent());
    if (CGameManagerBase* game = CGameManagerBase::Instance.Get()) {
        game->CameraShakeCustom(3.0f, 8.0f, 0.3f);
    }
    CVibrationManager::HapticOfInstance(EHapticTypes::MediumImpact);
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::ObstacleHit);
}

// A stacked suitcase ran into an obstacle.
void CPlayer::DropLuggage(CLuggage& luggage) {
    // Milder than the runner's own crash: only the hit suitcase and those behind it are lost, and
    // the speed is left alone.
    ++PlayCounters.ObstacleHits;
    LuggageManager->DropLuggagesAfterCurshedLuggage(luggage, GetCurrentTangent());
}

void CPlayer::DropLuggages2Conveyner(CLuggage& luggage) {
    ++PlayCounters.ConveyorDrops;
    // The suitcase's item count and position are still read below, so leaving the stack must
    // neither empty nor destroy it.
    LuggageManager->DropLuggage2Conveyner(luggage, GetCurrentTangent());
    if (auto* processor =
            CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get()) {
        if (CMap* map = processor->GetMap())
            map->OnDropLuggage2Conveyner(2 * luggage.GetPackedItemCount());
    }
    const float now = Time().TimeSinceStart();
    // Each drop is timed against the one before it, so a combo lasts while no gap exceeds 1 s.
    // After a long pause, drops at 10.0, 10.6 and 11.4 s earn 2, 4 and 6 extra points; one at 13.0
    // s starts again at 2.
    if (now - TimeLastDropConveyner > DropComboWindowSec) {
        TimeLastDropConveyner = now;
        DropConveynerPoint = DropComboStep;
    } else {
        DropConveynerPoint += DropComboStep;
    }
    if (CGameManagerBase* game = CGameManagerBase::Instance.Get()) {
        // The bonus is added to the item count: 5 items on the second drop of a combo pay 5 + 4 =
        // 9.
        game->CollectReward(luggage.GetTransform().Position(),
                            luggage.GetPackedItemCount() + DropConveynerPoint, Vec3(0.0f), false);
    }
    TimeLastDropConveyner = now;
}

void CPlayer::AddTotalCollectedPackedItemCount(int increase_rate) {
    // Changed before the listeners run, because they read the new total. The argument may be
    // negative: -3 lowers the total and raises the decrease list, while ItemsPacked only ever
    // grows.
    TotalCollectedPackeItemCount += increase_rate;
    if (increase_rate > 0) PlayCounters.ItemsPacked += increase_rate;
    RaiseListeners(increase_rate > 0 ? OnIncreasedPackedItemCount : OnDecreasedPackedItemCount);
}

void CPlayer::AddListener2ChangePackedItemCountEvent(std::function<void()> listener) {
    // Copied into the first list and moved into the second; a change raises just one list, so the
    // listener runs once per change.
    OnIncreasedPackedItemCount.push_back(listener);
    OnDecreasedPackedItemCount.push_back(std::move(listener));
}

void CPlayer::AddListenerIncreasedPackedItemCountEvent(std::function<void()> listener) {
    OnIncreasedPackedItemCount.push_back(std::move(listener));
}

void CPlayer::AddListener2DecreasedPackedItemCountEvent(std::function<void()> listener) {
    OnDecreasedPackedItemCount.push_back(std::move(listener));
}

int CPlayer::GetCurrentCollectedLuggageCount() const {
    // There is no manager before Awake, which counts as an empty stack.
    return LuggageManager ? LuggageManager->GetCollectLuggagesCount() : 0;
}

float CPlayer::GetTF() const {
    // Before the game starts there is no controller, so a temporary one built on the same object
    // answers this single call.
    return SplineMovementController ? SplineMovementController->GetTF()
                                    : CSplineMovementController(GetSceneObject()).GetTF();
}

Vec3 CPlayer::GetCurrentTangent() const {
    return SplineMovementController
               ? SplineMovementController->GetCurrentTangent()
               : CSplineMovementController(GetSceneObject()).GetCurrentTangent();
}

float CPlayer::AlongPastPointAhead(const Vec3& position, float ahead_meter) const {
    const Vec3 tangent = GetCurrentTangent();
    const Vec3 reference = GetTransform().Position() + ahead_meter * tangent;
    // The signed distance along the track from the reference point to the position, for a tangent
    // of length 1; sideways offset does not count. With the runner at z = 100 heading along z, a
    // piece at z = 150 is 20 past the 30 m point and 49 past the 1 m point.
    return glm::dot(tangent, position) - glm::dot(tangent, reference);
}

bool CPlayer::IsPointFrontOfPlayer(const Vec3& position) const {
    // In front therefore means more than 30 m ahead; a nearer point fails although the runner has
    // not reached it.
    return AlongPastPointAhead(position, FrontReferenceMeter) > 0.0f;
}

bool CPlayer::IsPointFarFromPlayer(const Vec3& position, float far_treshold_meter) const {
    return AlongPastPointAhead(position, FrontReferenceMeter) > far_treshold_meter;
}

bool CPlayer::IsPointDistanceToPlayerInRange(const Vec3& position, float range_start,
                                             float range_end) const {
    const float d = AlongPastPointAhead(position, RangeReferenceMeter);
    // Both ends are excluded, and distances start 1 m ahead of the runner, not at the 30 m point
    // used above.
    return range_start < d && d < range_end;
}

platform::Collider* CPlayer::GetCollider() const { return Collider.Get(); }
platform::RigidBody* CPlayer::GetPhysicsBody() const { return Rigid.Get(); }

void CPlayer::Idle() { AnimController->Idle(); }
void CPlayer::Surf() { AnimController->Surf(); }

void CPlayer::ClosePusherObj() {
    if (platform::SceneObject* pusher = PusherObj.Get()) pusher->SetActive(false);
}

void CPlayer::StartScaleWave(int start_index) { StartRoutine(ScaleWaveCr(start_index)); }

platform::Routine CPlayer::ScaleWaveCr(int start_index) {
    // Runs from start_index down to the suitcase nearest the runner, one step per 0.01 s: index 4
    // makes five steps. A negative index does nothing.
    for (int i = start_index; i >= 0; --i) {
        // Read afresh: suitcases lost meanwhile leave a step that does nothing.
        const auto& stack = LuggageManager->GetCollectedLuggages();
        if (i < static_cast<int>(stack.size())) {
            if (CLuggage* luggage = stack[static_cast<std::size_t>(i)].Get())
                luggage->PlayScaleUpCr();
        }
        co_await platform::Seconds(ScaleWaveStepSec);
    }
}
