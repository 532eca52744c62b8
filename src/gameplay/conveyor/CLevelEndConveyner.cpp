/*
 * Drives the end of the level from contacts, events and polling. A contact places a record with
 * two listeners: the base one marks it for removal, the one added here passes it to the tower. The
 * game-end event only sets a flag; Update acts on it once both tower and runner can be found. Both
 * are looked up in Awake and again later if missing.
 */
#include "gameplay/conveyor/CLevelEndConveyner.h"

#include <memory>
#include <utility>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CProductSpecificItemTags.h"
#include "gameplay/conveyor/CLuggagePlacedLevelEndConveyner.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr const char* TowerMissingText =
    "CLevelEndConveyner: there is no CLevelEndTower among its children";

CProductSpecificLevelProcessor* Processor() {
    return CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
}
}  // namespace

void CLevelEndConveyner::Awake() {
    // The base call empties the record lists and builds the shared belt material; without it
    // nothing would scroll.
    CConveyner::Awake();
    if (const CProductSpecificLevelProcessor* processor = Processor()) Player = processor->Player;
    Tower = FindTower();
}

void CLevelEndConveyner::Start() {
    CProductSpecificLevelProcessor* processor = Processor();
    // Without a processor nothing is subscribed, and only a direct call to OnGameEnded() lets the
    // tower start.
    if (!processor) return;
    const platform::Ref<CLevelEndConveyner> self(this);
    processor->AddListenerGameEndEvent([self] {
        if (CLevelEndConveyner* conveyor = self.Get()) conveyor->OnGameEnded();
    });
}

CLevelEndTower* CLevelEndConveyner::FindTower() const {
    return GetComponentInChildren<CLevelEndTower>(true);
}

// A conveyor built in code may get its tower after it woke up.
CLevelEndTower* CLevelEndConveyner::GetLevelEndTower() const {
    if (CLevelEndTower* tower = Tower.Get()) return tower;
    // The result is not stored, as the method is const; a tower added late is searched for on each
    // call.
    return FindTower();
}

CPlayer* CLevelEndConveyner::GetPlayer() {
    if (!Player) {
        if (const CProductSpecificLevelProcessor* processor = Processor()) {
            Player = processor->Player;
        }
    }
    return Player.Get();
}

void CLevelEndConveyner::AddListener2OnLuggageFirstTouchEvent(std::function<void()> listener) {
    OnLuggageFirstTouchEvent.push_back(std::move(listener));
}

// With no tower the listener is logged and dropped, not kept for later, so the tower must exist
// before anyone registers.
void CLevelEndConveyner::AddListenerToOnTowerFalledEvent(std::function<void()> listener) {
    if (CLevelEndTower* tower = GetLevelEndTower()) {
        tower->AddListenerToOnTowerFalledEvent(std::move(listener));
        return;
    }
    platform::Log::Error(TowerMissingText);
}

void CLevelEndConveyner::RaiseLuggageFirstTouchEvent() { RaiseListeners(OnLuggageFirstTouchEvent); }

// ---- the frame ---------------------------------------------------------------------------------

void CLevelEndConveyner::Update() {
    // Repeats the base steps instead of calling them, because the base loop would move every
    // record and ignore the hold before the tower.
    RemoveMarkedLuggages();
    if (!PlacedLuggages.empty()) {
        ScrollBelt();
        MoveLuggagesTowardTower();
    }
    // Also with an empty belt: a runner that brings no suitcase still climbs the tower point.
    StartTowerOnGameEnd();
}

void CLevelEndConveyner::MoveLuggagesTowardTower() {
    const CPlayer* player = GetPlayer();
    const bool stack_has_luggage = player && player->GetCurrentCollectedLuggageCount() > 0;
    for (std::size_t i = 0; i < PlacedLuggages.size(); ++i) {
        const PlacedLuggage record = PlacedLuggages[i];
        // With 4 waypoints the last segment has index 3, as 3 + 1 == 4. With a single waypoint a
        // suitcase is held from the start; with none the test never holds, and the record finishes
        // on its first move.
        const bool on_last_segment =
            record->GetTargetWayPointIndex() + 1 == record->GetWayPointCount();
        // Held before the tower until the last suitcase has left the stack; then all move on.
        if (on_last_segment && stack_has_luggage) continue;
        record->UpdatePosition();
    }
}

void CLevelEndConveyner::StartTowerOnGameEnd() {
    if (!IsGameEnded || IsTowerFirstElementPlaced) return;
    CLevelEndTower* tower = GetLevelEndTower();
    CPlayer* player = GetPlayer();
    if (!tower || !player) return;
    // Set only after tower and runner are found, so a frame without them tries again, and before
    // the call, so the tower is started once.
    IsTowerFirstElementPlaced = true;
    // Every suitcase still on its way, and those that reached the tower early and wait there.
    int coming = tower->GetQueuedLuggageCount();
    for (const PlacedLuggage& record : PlacedLuggages) {
        // A record that finished this frame is in the tower's queue and still in this list, so it
        // is skipped here. With 2 queued, one of them from this frame, and 3 still riding, the
        // result is 5, not 6.
        if (!record->GetIsReachLastWayPoint()) ++coming;
    }
    tower->PlacedFirstElementOfTower(*player, coming);
}

// ---- contacts ----------------------------------------------------------------------------------

void CLevelEndConveyner::OnTriggerEnter(platform::Collider& other) {
    // The runner counts as a first touch but is never placed on the belt.
    if (other.CompareTag(CProductSpecificItemTags::Player)) {
        if (!IsFirstTouchHappened) OnFirstTouch();
        return;
    }
    CLuggage* luggage = StackedLuggageOf(other);
    if (!luggage) return;  // anything else, or a suitcase without owner
    // The flag first: this suitcase, still owned, survives the clean-up.
    if (!IsFirstTouchHappened) OnFirstTouch();
    const auto record = PlaceLuggage<CLuggagePlacedLevelEndConveyner>(*luggage);
    const platform::Ref<CLevelEndConveyner> self(this);
    // Weak, because the record stores this listener: a shared pointer would make the record own
    // itself and never be freed.
    const std::weak_ptr<CLuggagePlacedLevelEndConveyner> delivered = record;
    record->AddListenerOnReachLastWayPointEvent([self, delivered](CLuggagePlacedOnConveynerBase&) {
        CLevelEndConveyner* conveyor = self.Get();
        if (auto at_end = delivered.lock(); conveyor && at_end) {
            conveyor->AddLuggage2Tower(std::move(at_end));
        }
    });
}

void CLevelEndConveyner::OnFirstTouch() {
    // Set before the raise, so a contact caused by a listener cannot raise the list again.
    IsFirstTouchHappened = true;
    RaiseLuggageFirstTouchEvent();
}

void CLevelEndConveyner::AddLuggage2Tower(std::shared_ptr<CLuggagePlacedLevelEndConveyner> record) {
    if (CLevelEndTower* tower = GetLevelEndTower()) {
        // The queue's share keeps the record alive after the conveyor erases its own on the next
        // Update.
        tower->AddNewLuggage2Queue(std::move(record));
        return;
    }
    platform::Log::Error(TowerMissingText);
}
