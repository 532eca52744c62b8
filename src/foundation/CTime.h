#pragma once
// The game clock: seconds since the zero point set once at start-up, so that every timer in the
// game shares one origin. Reads the clocks of the current world; with no world, times read 0.
#include <memory>

class CTime {
public:
    // The single instance; empty until the first GetInstance().
    static std::unique_ptr<CTime> Instance;
    // The engine's time since start at the last Zeroize(); 0 until then.
    static float StartUpTime;

    static CTime& GetInstance();

    void Zeroize();
    float GetTime() const;
    float GetDeltaTime() const;
    float GetTimeDiff(float ref_time) const;
    // Strictly more than `elp_duration` seconds since `ref_time`.
    bool ElpTime(float ref_time, float elp_duration) const;
    // The same with milliseconds, compared in double precision.
    bool ElpTimeMs(float ref_time, float elp_duration_ms) const;
    // Real time since the application started; the zero point does not move it.
    float GetTimeFromStartup() const;
    // Physics steps per second.
    float GetFreq() const;
};
