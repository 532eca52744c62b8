#pragma once
// One suitcase riding a belt: it travels from waypoint to waypoint at the belt's speed, in x-z
// only (its height never changes on a belt), and tells its listeners once it has passed the last
// waypoint. The conveyor keeps it in a shared pointer, the level-end tower's queue too.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {
class Transform;
}  // namespace platform

class CLuggage;

class CLuggagePlacedOnConveynerBase
    : public std::enable_shared_from_this<CLuggagePlacedOnConveynerBase> {
public:
    using Listener = std::function<void(CLuggagePlacedOnConveynerBase&)>;

    // Takes the suitcase off the runner's stack (`obj.OnEnterConveyner()`), heading for the first
    // waypoint.
    CLuggagePlacedOnConveynerBase(CLuggage& obj,
                                  std::vector<platform::Ref<platform::Transform>> target_transforms,
                                  float speed_meter_sec);
    virtual ~CLuggagePlacedOnConveynerBase() = default;
    CLuggagePlacedOnConveynerBase(const CLuggagePlacedOnConveynerBase&) = delete;
    CLuggagePlacedOnConveynerBase& operator=(const CLuggagePlacedOnConveynerBase&) = delete;

    // One frame of travel.
    void UpdatePosition();
    void AddListenerOnReachLastWayPointEvent(Listener listener);

    int GetTargetWayPointIndex() const { return TargetWayPointIndex; }
    int GetWayPointCount() const { return static_cast<int>(TargetTransforms.size()); }
    float GetLuggageHeight() const;
    CLuggage* GetLuggage() const;
    bool GetIsReachLastWayPoint() const { return IsReachLastWayPoint; }

    // A waypoint counts as reached within this horizontal distance.
    static constexpr float ReachDistanceMeter = 0.09f;

protected:
    // Raises the end list once and marks the record finished.
    virtual void OnReachEnd();

    platform::Ref<CLuggage> PlacedLuggage;

private:
    void AdvanceTarget();

    std::vector<platform::Ref<platform::Transform>> TargetTransforms;
    int TargetWayPointIndex = 0;
    platform::Ref<platform::Transform> CurrentTargetTransform;
    float SpeedMeterSec = 0.0f;
    std::vector<Listener> OnReachLastWayPoint;
    bool IsReachLastWayPoint = false;
};
