#pragma once
// A conveyor belt along the track: suitcases of the runner's stack that touch it ride along its
// waypoints. The base of the normal and the level-end conveyor: it keeps the records of the
// suitcases on the belt, moves them every frame, and scrolls the belt models' material (slot 1,
// one copy shared by every belt of this conveyor, so they run together) while it carries any.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider;
class Material;
class SceneObject;
class Transform;
}  // namespace platform

class CLuggage;
class CLuggagePlacedOnConveynerBase;

class CConveyner : public platform::Component {
public:
    using PlacedLuggage = std::shared_ptr<CLuggagePlacedOnConveynerBase>;

    // "ConveynerBelts" (the belt models), "WayPoints" (the way of a carried suitcase).
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    // Takes out the records that finished, then, with load, scrolls the belt and moves them.
    void Update() override;

    const std::vector<PlacedLuggage>& GetPlacedLuggages() const { return PlacedLuggages; }
    float GetConveynerSpeedMeterSec() const { return ConveynerSpeedMeterSec; }
    // The copy every belt of this conveyor scrolls; null when the first belt has no slot 1.
    platform::Material* GetConveynerBeltMaterial() const { return ConveynerBeltMaterial.get(); }

    std::vector<platform::Ref<platform::SceneObject>> ConveynerBelts;  // per scene
    std::vector<platform::Ref<platform::Transform>> WayPoints;         // per scene

protected:
    // Puts a stacked suitcase on the belt (the record's constructor takes it off the stack); the
    // record is taken out again after it reached the last waypoint.
    template <class Record>
    std::shared_ptr<Record> PlaceLuggage(CLuggage& luggage);
    void RemoveMarkedLuggages();
    void ScrollBelt();
    void MarkLuggageRemove(CLuggagePlacedOnConveynerBase& record);
    // The suitcase behind `other` when it rides in a runner's stack; null otherwise.
    static CLuggage* StackedLuggageOf(const platform::Collider& other);

    std::vector<PlacedLuggage> PlacedLuggages;
    std::vector<const CLuggagePlacedOnConveynerBase*> MarkRemovePlacedLuggages;

private:
    void ShareBeltMaterial();

    float ConveynerSpeedMeterSec = 10.0f;
    std::shared_ptr<platform::Material> ConveynerBeltMaterial;
};

#include "gameplay/conveyor/CLuggagePlacedOnConveynerBase.h"

template <class Record>
std::shared_ptr<Record> CConveyner::PlaceLuggage(CLuggage& luggage) {
    auto record = std::make_shared<Record>(luggage, WayPoints, ConveynerSpeedMeterSec);
    PlacedLuggages.push_back(record);
    const platform::Ref<CConveyner> self(this);
    record->AddListenerOnReachLastWayPointEvent([self](CLuggagePlacedOnConveynerBase& done) {
        if (CConveyner* conveyor = self.Get()) conveyor->MarkLuggageRemove(done);
    });
    return record;
}
