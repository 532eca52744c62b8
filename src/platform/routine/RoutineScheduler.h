#pragma once
// Keeps the started routines and resumes each at its waiting point in the frame.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/routine/Routine.h"

namespace platform {

class Clock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; the handle is empty when it ended there.
    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const void* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return by_id_.size(); }
    // True while a routine's body runs (started, or resumed at its wait).
    bool InsideRoutine() const { return running_depth_ > 0; }

    // Asked before a waiting routine resumes: while it answers true for the routine's owner
    // (one on its way out), the routine stays at its wait.
    using HoldQuery = bool (*)(const void* owner);
    void SetHoldQuery(HoldQuery hold) { hold_ = hold; }

    // Called by the world in its phases.
    // Resumes, in start order, the routines waiting for `kind` (or for `also`).
    void ResumeWaiting(RoutineWait kind, RoutineWait also = RoutineWait::None);

    // Used by the awaitables.
    void BeginWait(RoutineTask& task, RoutineWait kind, double seconds);

private:
    void Resume(RoutineTask& task);
    void Retire(RoutineTask& task);
    void Compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;  // start order
    std::unordered_map<std::uint64_t, RoutineTask*> by_id_;
    std::uint64_t next_id_ = 1;
    std::uint64_t sequence_ = 0;
    HoldQuery hold_ = nullptr;
    int running_depth_ = 0;
    bool needs_compaction_ = false;
    bool resuming_ = false;
};

}  // namespace platform
