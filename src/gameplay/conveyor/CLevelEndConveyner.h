#pragma once
// The conveyor at the end of the track that carries the remaining suitcases to the level-end
// tower (a child of it). For now it holds its listener lists and finds its tower.
#include <functional>

#include "app/game/CListenerList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CLevelEndTower;

class CLevelEndConveyner : public platform::Component {
public:
    void Awake() override;

    void AddListener2OnLuggageFirstTouchEvent(std::function<void()> listener);
    // Registers on the tower's fall-and-reward list.
    void AddListenerToOnTowerFalledEvent(std::function<void()> listener);
    CLevelEndTower* GetLevelEndTower() const;

    // Raised once, when the first stacked suitcase (or the runner) touches the belt.
    void RaiseLuggageFirstTouchEvent();

    CListenerList OnLuggageFirstTouchEvent;
    bool IsFirstTouchHappened = false;

private:
    CLevelEndTower* FindTower() const;

    platform::Ref<CLevelEndTower> Tower;
};
