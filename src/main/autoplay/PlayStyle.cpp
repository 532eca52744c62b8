#include "main/autoplay/PlayStyle.h"

#include <algorithm>

#include "platform/core/Random.h"

PlayStyle PlayStyle::Careful() { return {}; }

PlayStyle PlayStyle::FromSeed(std::uint64_t seed) {
    // A stream of its own, apart from the world's draws, which replays must leave untouched.
    platform::Random random(seed * 0x9E3779B97F4A7C15ull + 0xB07);
    PlayStyle style;
    style.PlanEverySec = random.Range(0.1f, 0.3f);
    style.PickupWorthJitter = random.Range(0.0f, 0.5f);
    style.ItemWorth = random.Range(0.5f, 1.1f);
    style.SafetyMarginMeter = random.Range(0.05f, 0.35f);
    // About a third of the bots never lapse.
    style.LapseChance = std::max(0.0f, random.Range(-0.05f, 0.1f));
    style.LapseSec = random.Range(0.3f, 1.2f);
    return style;
}
