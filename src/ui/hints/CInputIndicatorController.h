#pragma once
// Walks a hand object along a loop of way-points: from each point to the next in an equal share
// of TotalAnimTimeSec, then back to the first at once and on again. The segment from the last
// point back to the first is never walked.
#include <vector>

#include "foundation/CTickTock.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CInputIndicatorController : public platform::Component {
public:
    // The hand counts as arrived this close to its target.
    static constexpr float ArrivalDistance = 0.1f;

    // --- per scene ---
    std::vector<platform::Ref<platform::SceneObject>> WayPoints;  // at least two
    float TotalAnimTimeSec = 1.5f;
    platform::Ref<platform::SceneObject> HandIndicator;

    int GetTargetWayPointIndex() const { return TargetWayPointIndex; }

    void ReadFields(platform::FieldReader& fields) override;
    void Start() override;
    void Update() override;

private:
    platform::Vec3 WayPointPosition(int index) const;
    bool HasEnoughWayPoints() const;

    int TargetWayPointIndex = 1;
    platform::Vec3 TargetPos{0.0f};
    CTickTock LerpTimer;
    float LerpTimeSec = 0.0f;
};
