#pragma once
// The moments of the game that play a sound, each with its own list of variants.
enum class EGameSound {
    SuitcasePickUp,
    ItemPacked,
    ObstacleHit,
    SuitcasesLost,
    ConveyorDrop,
    TowerPlace,
    PlaneTakeOff,
    LevelWin,
    LevelFail,
    ButtonClick,
    Count,
};
