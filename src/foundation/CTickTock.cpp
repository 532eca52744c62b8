/*
 * Measures elapsed game-clock time against one stored reference instant. The periodic check and
 * the random wait share that reference, so calling Tick() during a wait starts its drawn length
 * over.
 */
#include "foundation/CTickTock.h"

#include <limits>

#include "foundation/CTime.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"

namespace {
// Draws go through the world's seeded generator; a stand-in keeps a world-less caller working.
float RandomRange(float min_value, float max_value) {
    platform::World* world = platform::World::Current();
    if (world) return world->Rng().Range(min_value, max_value);
    static platform::Random fallback;
    return fallback.Range(min_value, max_value);
}
}  // namespace

CTickTock::CTickTock() : RefTime(CTime::GetInstance().GetTime()) {}

// lowest() is the most negative float, whereas min() would be a tiny positive number.
void CTickTock::CreatedSinceTheBegining() { RefTime = std::numeric_limits<float>::lowest(); }

float CTickTock::Tick() {
    RefTime = CTime::GetInstance().GetTime();
    return RefTime;
}

float CTickTock::Tock() const { return CTime::GetInstance().GetTime() - RefTime; }

bool CTickTock::TockPeriodic(float period) {
    if (period <= Tock()) {
        // With a period of 1 s first checked at 1.3 s, the next is due at 2.3 s.
        Tick();
        return true;
    }
    return false;
}

bool CTickTock::RandomWait(float min_time, float max_time) {
    switch (RandomWaitState) {
        case ERandomWaitState::Init:
            // The range is read only here, so other limits passed during a wait do not change it.
            // This call answers false even for a zero length.
            RandomWaitTime = RandomRange(min_time, max_time);
            Tick();
            RandomWaitState = ERandomWaitState::Wait;
            return false;
        case ERandomWaitState::Wait:
            if (Tock() >= RandomWaitTime) {
                RandomWaitState = ERandomWaitState::Init;
                return true;
            }
            return false;
    }
    return false;
}
