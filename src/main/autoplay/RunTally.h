#pragma once
// What the run of a level came to, as the report counts it: read from the runner of the level
// being played (all zero in a level without one).
struct RunTally {
    int SuitcasesCollected = 0;  // picked up into the stack; one picked up again counts again
    int ItemsPacked = 0;         // packed into suitcases, lost ones included
    int ObstacleHits = 0;        // obstacles run into by the runner or a stacked suitcase

    static RunTally Read();
};
