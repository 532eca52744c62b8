/*
 * Runs the base end step first, so listeners get the record before its suitcase moves to x = 0; y
 * and z stay.
 */
#include "gameplay/conveyor/CLuggagePlacedLevelEndConveyner.h"

#include "gameplay/luggage/CLuggage.h"
#include "platform/scene/Transform.h"

void CLuggagePlacedLevelEndConveyner::OnReachEnd() {
    CLuggagePlacedOnConveynerBase::OnReachEnd();
    if (CLuggage* luggage = PlacedLuggage.Get()) {
        platform::Transform& transform = luggage->GetTransform();
        platform::Vec3 position = transform.Position();
        position.x = 0.0f;
        transform.SetPosition(position);
    }
}
