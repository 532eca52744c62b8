#pragma once
// What the end of a level came to, as the report counts it: the suitcases handed to conveyors,
// the height of the tower and the plane's multiplier. A level without a level end reports none
// and a multiplier of 1.
struct LevelEndTally {
    int ConveyorDrops = 0;    // suitcases a conveyor took from the stack
    int TowerSuitcases = 0;   // suitcases in the level-end tower
    float Multiplier = 1.0f;  // the plane deck's multiplier the tower reached

    static LevelEndTally Read();
};
