#pragma once
// A stopwatch on the game clock: Tick() takes a reference instant, Tock() measures from it.
// A plain value that its owner keeps in a field; it measures from its own creation.
class CTickTock {
public:
    enum class ERandomWaitState { Init = 0, Wait = 1 };

    CTickTock();

    // Puts the reference at the dawn of time, so every elapsed-time test passes until Tick().
    void CreatedSinceTheBegining();
    float GetRefTime() const { return RefTime; }
    // Takes now as the reference; returns now.
    float Tick();
    // Seconds since the reference.
    float Tock() const;
    // True (and re-referenced at now, not one period on) once `period` seconds have passed.
    bool TockPeriodic(float period);
    // True once at the end of each wait of a random length in [min_time, max_time]; the call
    // after a true result starts the next wait.
    bool RandomWait(float min_time, float max_time);

    float RefTime;

private:
    float RandomWaitTime = 0.0f;
    ERandomWaitState RandomWaitState = ERandomWaitState::Init;
};
