/*
 * Notifies the listeners first, then returns the suitcase's object to the pool, unless the
 * suitcase is already gone by then.
 */
#include "gameplay/conveyor/CLuggagePlacedNormalConveyner.h"

#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CPoolUtil.h"
#include "gameplay/luggage/CLuggage.h"

void CLuggagePlacedNormalConveyner::OnReachEnd() {
    CLuggagePlacedOnConveynerBase::OnReachEnd();
    if (CLuggage* luggage = PlacedLuggage.Get()) {
        CPoolUtil::ReturnObject(CObjectPoolingSystem::Instance, &luggage->GetSceneObject());
    }
}
