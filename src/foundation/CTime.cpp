/*
 * Serves game time, frame time and real time from the current world, answering zero for them when
 * there is none, apart from the start offset. Zeroize() stores that offset, which GetTime() and
 * the elapsed-time tests built on it subtract.
 */
#include "foundation/CTime.h"

#include "platform/core/Clock.h"
#include "platform/scene/World.h"

std::unique_ptr<CTime> CTime::Instance;
float CTime::StartUpTime = 0.0f;

namespace {
// Scaled time since start of the world the game runs in.
float EngineTimeSinceStart() {
    const platform::World* world = platform::World::Current();
    return world ? world->Time().TimeSinceStart() : 0.0f;
}
}  // namespace

CTime& CTime::GetInstance() {
    if (!Instance) Instance = std::make_unique<CTime>();
    return *Instance;
}

// Reference times taken earlier are not moved along: one taken at 50 s reads as 50 s in the future
// right after this call.
void CTime::Zeroize() { StartUpTime = EngineTimeSinceStart(); }

float CTime::GetTime() const { return EngineTimeSinceStart() - StartUpTime; }

float CTime::GetDeltaTime() const {
    const platform::World* world = platform::World::Current();
    return world ? world->Time().DeltaTime() : 0.0f;
}

float CTime::GetTimeDiff(float ref_time) const { return GetTime() - ref_time; }

bool CTime::ElpTime(float ref_time, float elp_duration) const {
    // The comparison is strict, so a duration that has been met exactly does not count yet.
    return GetTime() - ref_time > elp_duration;
}

bool CTime::ElpTimeMs(float ref_time, float elp_duration_ms) const {
    const double elapsed = static_cast<double>(GetTime() - ref_time);
    // Milliseconds are scaled to seconds in double: 250 becomes 0.25.
    return static_cast<double>(elp_duration_ms) * 0.001 < elapsed;
}

// Real time, which the offset from Zeroize() does not shift.
float CTime::GetTimeFromStartup() const {
    const platform::World* world = platform::World::Current();
    return world ? world->Time().RealtimeSinceStartup() : 0.0f;
}

float CTime::GetFreq() const {
    // Without a world the engine's default physics step still describes the rate.
    const platform::World* world = platform::World::Current();
    const float step =
        world ? world->Time().FixedDeltaTime() : platform::Clock::DefaultFixedDeltaTime;
    // A step of 0.02 s gives 50 steps per second.
    return 1.0f / step;
}
