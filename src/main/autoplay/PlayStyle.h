#pragma once
// How one bot plays: how often it looks again, how much it wants each kind of pickup, how close
// it dares to pass an obstacle and how often its attention lapses. Drawn once per run from the
// seed, so that seeds play differently and one seed plays the same way every time.
#include <cstdint>

struct PlayStyle {
    float PlanEverySec = 0.15f;
    // Each pickup's worth varies by up to this share from one plan to the next.
    float PickupWorthJitter = 0.0f;
    float ItemWorth = 0.8f;  // against a suitcase's 1
    // Kept between the runner (or a stacked suitcase) and an obstacle it passes.
    float SafetyMarginMeter = 0.3f;
    // At each plan, the chance that the bot stops looking at obstacles, for LapseSec.
    float LapseChance = 0.0f;
    float LapseSec = 0.0f;

    // No lapses and no second thoughts: the same choice every time (for tests).
    static PlayStyle Careful();
    static PlayStyle FromSeed(std::uint64_t seed);
};
