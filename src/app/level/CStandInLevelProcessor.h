#pragma once
// Stands in for the runner level until the luggage-run gameplay exists: once play has lasted
// WinAfterSec it pays CoinsAtWin through the game manager and declares the level won, with the
// success haptic (or, with LoseInstead, lost: for the tests of the fail screen).
#include "app/game/CLevelProcessorBase.h"
#include "foundation/CTickTock.h"

class CStandInLevelProcessor : public CLevelProcessorBase {
public:
    void ReadFields(platform::FieldReader& fields) override;

    // Play begins: the win clock starts.
    void PrerunOnce() override;
    // Each frame of play: the win, once, when its time has come.
    void RunLevel() override;

    float WinAfterSec = 3.0f;  // per scene
    int CoinsAtWin = 10;       // per scene
    bool LoseInstead = false;  // per scene

private:
    CTickTock PlayTime;
    bool HasWon = false;
};
