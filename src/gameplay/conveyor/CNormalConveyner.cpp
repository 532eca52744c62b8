#include "gameplay/conveyor/CNormalConveyner.h"

#include "gameplay/conveyor/CLuggagePlacedNormalConveyner.h"

void CNormalConveyner::OnTriggerEnter(platform::Collider& other) {
    // A free or tumbling suitcase that rolls onto the belt is not taken.
    if (CLuggage* luggage = StackedLuggageOf(other)) {
        PlaceLuggage<CLuggagePlacedNormalConveyner>(*luggage);
    }
}
