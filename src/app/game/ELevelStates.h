#pragma once
// The steps of a luggage-run level, as its level processor runs them.
enum class ELevelStates {
    Init = 0,
    WaitForSplineInitiliazion = 1,
    Playing = 2,
    WaitForLevelEndMode = 3,
    WaitForPlaneFly = 4,
    DecisionEndGame = 5,
    EndGameWithSuccess = 6,
    EndGameWithFailure = 7,
    EndGame = 8
};
