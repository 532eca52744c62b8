/*
 * Advances a value by the clock time between updates; Start, Reset and each enabled update move
 * the timer's reference, so no interval counts twice.
 */
#include "foundation/CRampGeneric.h"

#include "foundation/RampStep.h"

void CRampGeneric::Start(float current_val) {
    CurrentVal = current_val;
    Timer.Tick();
}

float CRampGeneric::Update() {
    if (!Enabled) return CurrentVal;
    const float elapsed = Timer.Tock();
    CurrentVal = RampStep(CurrentVal, TargetVal, RampRate, elapsed);
    Timer.Tick();
    return CurrentVal;
}

void CRampGeneric::Reset() {
    CurrentVal = 0.0f;
    TargetVal = 0.0f;
    Timer.Tick();
}
