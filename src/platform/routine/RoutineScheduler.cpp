#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->Id = next_id_++;
    task->Owner = owner;
    task->Root = routine.Release();
    task->Leaf = task->Root;
    task->Scheduler = this;
    task->Root.promise().Task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    by_id_[ref.Id] = &ref;
    Resume(ref);
    return by_id_.count(ref.Id) ? RoutineHandle{ref.Id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = by_id_.find(handle.Id);
    if (it == by_id_.end()) return;
    RoutineTask& task = *it->second;
    // A routine that stops itself (or its own object) is torn down once it has suspended.
    if (task.Running) {
        task.StopRequested = true;
        return;
    }
    Retire(task);
}

void RoutineScheduler::StopAllOwnedBy(const void* owner) {
    // By index: tearing a routine down runs its locals' destructors, which may start another
    // routine and so grow the list; those are walked too.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const RoutineTask& task = *tasks_[i];
        if (task.Owner == owner && task.Root) Stop(RoutineHandle{task.Id});
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const RoutineTask& task = *tasks_[i];
        if (task.Root) Stop(RoutineHandle{task.Id});
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return by_id_.count(handle.Id) != 0;
}

void RoutineScheduler::BeginWait(RoutineTask& task, RoutineWait kind, double seconds) {
    task.Wait = kind;
    task.WaitFrame = clock_.FrameCount();
    task.WaitSequence = sequence_;
    task.WakeTime = static_cast<double>(clock_.TimeSinceStart()) + seconds;
}

void RoutineScheduler::ResumeWaiting(RoutineWait kind, RoutineWait also) {
    struct PassGuard {
        bool& flag;
        ~PassGuard() { flag = false; }
    } guard{resuming_};
    resuming_ = true;
    const std::uint64_t phase = ++sequence_;
    const std::int64_t frame = clock_.FrameCount();
    const double now = clock_.TimeSinceStart();
    // Routines started during this pass wait for a later one: walk only those already here.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        const RoutineWait wait = task.Wait;
        if (!task.Root || wait == RoutineWait::None || (wait != kind && wait != also)) continue;
        if (task.WaitSequence >= phase) continue;
        const bool needs_later_frame =
            wait == RoutineWait::NextFrame || wait == RoutineWait::Seconds;
        if (needs_later_frame && task.WaitFrame >= frame) continue;
        if (wait == RoutineWait::Seconds && now < task.WakeTime) continue;
        if (hold_ && hold_(task.Owner)) continue;
        Resume(task);
    }
    resuming_ = false;
    Compact();
}

void RoutineScheduler::Resume(RoutineTask& task) {
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{++running_depth_};
    task.Running = true;
    // A trampoline: each resume ends at a wait, at the end of the routine, or where control
    // passes between a routine and one it awaits; the latter two go on with the new leaf.
    do {
        task.Wait = RoutineWait::None;
        task.Leaf.resume();
    } while (task.Wait == RoutineWait::None && !task.Finished && !task.StopRequested);
    task.Running = false;
    std::exception_ptr error = task.Root.promise().Exception;
    if (task.Finished || task.StopRequested || error) Retire(task);
    if (error) std::rethrow_exception(error);
}

void RoutineScheduler::Retire(RoutineTask& task) {
    if (!task.Root) return;
    by_id_.erase(task.Id);
    // Destroying the root frame destroys the routines it awaits, which live inside it.
    Routine::Handle root = std::exchange(task.Root, {});
    root.destroy();
    task.Leaf = {};
    needs_compaction_ = true;
}

void RoutineScheduler::Compact() {
    if (!needs_compaction_ || resuming_) return;
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const std::unique_ptr<RoutineTask>& t) { return !t->Root; }),
                 tasks_.end());
    needs_compaction_ = false;
}

}  // namespace platform
