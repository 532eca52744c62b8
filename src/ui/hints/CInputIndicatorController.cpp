/*
 * Moves the hand by interpolating between the way-point before the target and the target itself,
 * by the time since the segment began. Start puts the hand on the first point and aims it at the
 * second; Update advances the target on arrival and then places the hand. Both do nothing to the
 * hand unless it is set and at least two way-points are all assigned.
 */
#include "ui/hints/CInputIndicatorController.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

using platform::Vec3;

void CInputIndicatorController::ReadFields(platform::FieldReader& f) {
    f.Read("WayPoints", WayPoints);
    f.Read("TotalAnimTimeSec", TotalAnimTimeSec);
    f.Read("HandIndicator", HandIndicator);
}

bool CInputIndicatorController::HasEnoughWayPoints() const {
    return WayPoints.size() >= 2 &&
           std::all_of(WayPoints.begin(), WayPoints.end(), [](const auto& p) { return !!p; });
}

Vec3 CInputIndicatorController::WayPointPosition(int index) const {
    return WayPoints[static_cast<std::size_t>(index)]->GetTransform().Position();
}

void CInputIndicatorController::Start() {
    if (!HandIndicator) platform::Log::Error("HandIndicator is not assigned!");
    if (!HasEnoughWayPoints()) {
        platform::Log::Error("CInputIndicatorController on '" + Name() +
                             "' needs at least two way-points, all assigned");
    }
    LerpTimer.Tick();
    TargetWayPointIndex = 1;
    if (!HandIndicator || !HasEnoughWayPoints()) return;
    HandIndicator->GetTransform().SetPosition(WayPointPosition(0));
    TargetPos = WayPointPosition(1);
}

void CInputIndicatorController::Update() {
    if (!HandIndicator || !HasEnoughWayPoints()) return;
    const int count = static_cast<int>(WayPoints.size());
    // The share is counted by points: 1.5 s over three points gives 0.5 s for a segment. Working
    // it out every frame lets a changed total take effect at once.
    LerpTimeSec = TotalAnimTimeSec / static_cast<float>(count);
    platform::Transform& hand = HandIndicator->GetTransform();
    if (glm::length(hand.Position() - TargetPos) < ArrivalDistance) {
        LerpTimer.Tick();
        // Wraps to 1, not 0, because index - 1 is the segment's start: after the last point the
        // hand jumps to point 0 and heads for point 1.
        if (++TargetWayPointIndex == count) TargetWayPointIndex = 1;
        TargetPos = WayPointPosition(TargetWayPointIndex);
    }
    // With no time to spend, u is 1 and the hand goes straight to its target, which also avoids
    // dividing by zero.
    const float u = LerpTimeSec > 0.0f ? platform::Clamp01(LerpTimer.Tock() / LerpTimeSec) : 1.0f;
    hand.SetPosition(platform::Lerp(WayPointPosition(TargetWayPointIndex - 1), TargetPos, u));
}
