#pragma once
// A conveyor beside the track: it takes every stacked suitcase that touches it (the runner is
// paid for each, with its combo) and retires it at the belt's last waypoint.
#include "gameplay/conveyor/CConveyner.h"

class CNormalConveyner : public CConveyner {
public:
    void OnTriggerEnter(platform::Collider& other) override;
};
