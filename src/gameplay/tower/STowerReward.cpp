/*
 * Works out how many coins to add, the size of each step and how long the count-up lasts.
 */
#include "gameplay/tower/STowerReward.h"

#include <cmath>

namespace {
constexpr int StepsOfTheCount = 10;
constexpr float CountSec = 1.5f;
constexpr float NothingToAddWaitSec = 0.25f;
}  // namespace

STowerReward STowerReward::For(float multiplier_factor, int coin_collected) {
    STowerReward reward;
    const float multiplied = multiplier_factor * static_cast<float>(coin_collected);
    reward.Extra = static_cast<int>(std::ceil(multiplied)) - coin_collected;
    reward.Delta = reward.Extra / StepsOfTheCount;
    reward.DurationSec = CountSec;
    if (reward.Extra <= 0) {
        reward.DurationSec = NothingToAddWaitSec;
    } else if (reward.Delta < 1) {
        // The integer division gives 0 for 1 to 9 extra coins: 3 / 10 is 0, raised to 1.
        reward.Delta = 1;
    }
    return reward;
}
