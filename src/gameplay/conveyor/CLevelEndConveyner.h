#pragma once
// The conveyor at the end of the track, one per level. The first stacked suitcase (or the runner)
// to touch it raises the luggage-first-touch list, which clears the level behind the runner;
// it carries every stacked suitcase toward the level-end tower (its child), holds them before
// the last waypoint while the runner's stack still has suitcases, hands each to the tower's
// queue at the end, and starts building the tower once the game has ended.
#include <functional>
#include <memory>

#include "app/game/CListenerList.h"
#include "gameplay/conveyor/CConveyner.h"
#include "platform/scene/Ref.h"

class CLevelEndTower;
class CLuggagePlacedLevelEndConveyner;
class CPlayer;

class CLevelEndConveyner : public CConveyner {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void AddListener2OnLuggageFirstTouchEvent(std::function<void()> listener);
    // Registers on the tower's fall-and-reward list.
    void AddListenerToOnTowerFalledEvent(std::function<void()> listener);
    CLevelEndTower* GetLevelEndTower() const;
    // Game-end listener.
    void OnGameEnded() { IsGameEnded = true; }

    // Raised once, when the first stacked suitcase (or the runner) touches the belt.
    void RaiseLuggageFirstTouchEvent();

    bool GetIsFirstTouchHappened() const { return IsFirstTouchHappened; }
    bool GetIsTowerFirstElementPlaced() const { return IsTowerFirstElementPlaced; }

private:
    CLevelEndTower* FindTower() const;
    // The level processor's runner; a conveyor built before its level was filled asks again.
    CPlayer* GetPlayer();
    void MoveLuggagesTowardTower();
    // Starts the tower once the game has ended, with the suitcases still coming.
    void StartTowerOnGameEnd();
    void OnFirstTouch();
    void AddLuggage2Tower(std::shared_ptr<CLuggagePlacedLevelEndConveyner> record);

    platform::Ref<CPlayer> Player;
    platform::Ref<CLevelEndTower> Tower;
    CListenerList OnLuggageFirstTouchEvent;
    bool IsFirstTouchHappened = false;
    bool IsGameEnded = false;
    bool IsTowerFirstElementPlaced = false;
};
