#include "gameplay/CLevelEndConveyner.h"

#include <utility>

#include "gameplay/CLevelEndTower.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr const char* TowerMissingText =
    "CLevelEndConveyner: there is no CLevelEndTower among its children";
}

void CLevelEndConveyner::Awake() { Tower = FindTower(); }

CLevelEndTower* CLevelEndConveyner::FindTower() const {
    return GetComponentInChildren<CLevelEndTower>(true);
}

// A conveyor built in code may get its tower after it woke up.
CLevelEndTower* CLevelEndConveyner::GetLevelEndTower() const {
    if (CLevelEndTower* tower = Tower.Get()) return tower;
    return FindTower();
}

void CLevelEndConveyner::AddListener2OnLuggageFirstTouchEvent(std::function<void()> listener) {
    OnLuggageFirstTouchEvent.push_back(std::move(listener));
}

void CLevelEndConveyner::AddListenerToOnTowerFalledEvent(std::function<void()> listener) {
    if (CLevelEndTower* tower = GetLevelEndTower()) {
        tower->AddListenerToOnTowerFalledEvent(std::move(listener));
        return;
    }
    platform::Log::Error(TowerMissingText);
}

void CLevelEndConveyner::RaiseLuggageFirstTouchEvent() { RaiseListeners(OnLuggageFirstTouchEvent); }
