#include "gameplay/CLevelEndTower.h"

#include <utility>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/spline/TrackSplineComponent.h"

namespace {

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

}  // namespace

float CLevelEndTower::GetTfOnSpline() const {
    const platform::TrackSplineComponent* spline = LevelTrack();
    return spline ? spline->Spline().NearestTf(GetTransform().Position()) : 0.0f;
}

void CLevelEndTower::CalculateDistanceOnSpline() {
    const platform::TrackSplineComponent* spline = LevelTrack();
    if (!spline) return;
    DistanceOnSpline = spline->Spline().TfToDistance(GetTfOnSpline());
}

void CLevelEndTower::AddListenerToOnTowerFalledEvent(std::function<void()> listener) {
    OnTowerFalledAndRewardReceived.push_back(std::move(listener));
}

void CLevelEndTower::RaiseTowerFalledAndRewardReceived() {
    RaiseListeners(OnTowerFalledAndRewardReceived);
}
