#pragma once
// A suitcase on a normal conveyor: retired at the belt's last waypoint.
#include "gameplay/conveyor/CLuggagePlacedOnConveynerBase.h"

class CLuggagePlacedNormalConveyner : public CLuggagePlacedOnConveynerBase {
public:
    using CLuggagePlacedOnConveynerBase::CLuggagePlacedOnConveynerBase;

protected:
    void OnReachEnd() override;
};
