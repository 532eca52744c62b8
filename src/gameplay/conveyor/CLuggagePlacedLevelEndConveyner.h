#pragma once
// A suitcase on the level-end conveyor: at the belt's end it is handed to the tower's queue (by
// the conveyor's listener) and set on the track's centre line, x = 0.
#include "gameplay/conveyor/CLuggagePlacedOnConveynerBase.h"

class CLuggagePlacedLevelEndConveyner : public CLuggagePlacedOnConveynerBase {
public:
    using CLuggagePlacedOnConveynerBase::CLuggagePlacedOnConveynerBase;

protected:
    void OnReachEnd() override;
};
