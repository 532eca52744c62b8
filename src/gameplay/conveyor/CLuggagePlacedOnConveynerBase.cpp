#include "gameplay/conveyor/CLuggagePlacedOnConveynerBase.h"

#include <utility>

#include "gameplay/luggage/CLuggage.h"
#include "platform/core/Clock.h"
#include "platform/scene/Transform.h"

using platform::Vec3;

CLuggagePlacedOnConveynerBase::CLuggagePlacedOnConveynerBase(
    CLuggage& obj, std::vector<platform::Ref<platform::Transform>> target_transforms,
    float speed_meter_sec)
    : PlacedLuggage(&obj),
      TargetTransforms(std::move(target_transforms)),
      SpeedMeterSec(speed_meter_sec) {
    if (!TargetTransforms.empty()) CurrentTargetTransform = TargetTransforms.front();
    obj.OnEnterConveyner();
}

CLuggage* CLuggagePlacedOnConveynerBase::GetLuggage() const { return PlacedLuggage.Get(); }

float CLuggagePlacedOnConveynerBase::GetLuggageHeight() const {
    const CLuggage* luggage = PlacedLuggage.Get();
    return luggage ? luggage->GetHeightMeter() : 0.0f;
}

void CLuggagePlacedOnConveynerBase::AddListenerOnReachLastWayPointEvent(Listener listener) {
    OnReachLastWayPoint.push_back(std::move(listener));
}

void CLuggagePlacedOnConveynerBase::UpdatePosition() {
    if (IsReachLastWayPoint) return;
    CLuggage* luggage = PlacedLuggage.Get();
    const platform::Transform* target = CurrentTargetTransform.Get();
    // A suitcase gone from the level, or a belt without a way, has nowhere to go: it is done.
    if (!luggage || !target) {
        OnReachEnd();
        return;
    }
    platform::Transform& transform = luggage->GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 to_target = target->Position() - position;
    if (glm::length(Vec3(to_target.x, 0.0f, to_target.z)) < ReachDistanceMeter) {
        AdvanceTarget();
        target = CurrentTargetTransform.Get();
        if (!target) return;
    }
    const Vec3 way = target->Position() - position;
    const Vec3 d = platform::NormalizedOr(way, Vec3(0.0f));
    const Vec3 flat_way(way.x, 0.0f, way.z);
    Vec3 step = Vec3(d.x, 0.0f, d.z) * luggage->Time().DeltaTime() * SpeedMeterSec;
    // A long frame would carry it past the waypoint and back for ever: it stops there instead.
    if (glm::length(step) > glm::length(flat_way)) step = flat_way;
    transform.SetPosition(position + step);
}

void CLuggagePlacedOnConveynerBase::AdvanceTarget() {
    ++TargetWayPointIndex;
    if (TargetWayPointIndex == GetWayPointCount()) {
        OnReachEnd();  // the target stays the last waypoint
        return;
    }
    CurrentTargetTransform = TargetTransforms[static_cast<std::size_t>(TargetWayPointIndex)];
}

void CLuggagePlacedOnConveynerBase::OnReachEnd() {
    // A listener may drop the conveyor's hold on this record; it lives until the raise is over.
    const std::shared_ptr<CLuggagePlacedOnConveynerBase> keep = weak_from_this().lock();
    const std::vector<Listener> listeners = OnReachLastWayPoint;
    for (const Listener& listener : listeners) {
        if (listener) listener(*this);
    }
    IsReachLastWayPoint = true;
}
