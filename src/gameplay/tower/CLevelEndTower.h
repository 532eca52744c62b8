#pragma once
// The tower point at the end of the track, a child of the level-end conveyor, where the runner
// climbs onto the suitcases it brought. For now: its place on the track and its fall-and-reward
// listener list.
#include <functional>

#include "app/game/CListenerList.h"
#include "platform/scene/Component.h"

class CLevelEndTower : public platform::Component {
public:
    // Measures the tower point's distance along the level processor's track (once it is ready).
    void CalculateDistanceOnSpline();
    // TF of the track point nearest to the tower point; 0 without a track.
    float GetTfOnSpline() const;

    void AddListenerToOnTowerFalledEvent(std::function<void()> listener);
    // The last step of the reward: lets the plane take off.
    void RaiseTowerFalledAndRewardReceived();

    // Metres along the track of the nearest point to the tower (clamped to the track).
    float DistanceOnSpline = 0.0f;

private:
    CListenerList OnTowerFalledAndRewardReceived;
};
