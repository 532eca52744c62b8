/*
 * Links nested routines into a chain that the scheduler steps through the task's Leaf: awaiting
 * moves Leaf down to the child, finishing moves it back to the parent.
 */
#include "platform/routine/Routine.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.Task = parent.promise().Task;
    child.Continuation = parent;
    // The child is not resumed here: Wait is still None, so the scheduler's loop goes on with the
    // new Leaf.
    if (child.Task) child.Task->Leaf = handle_;
}

// Runs in the awaiting routine, so a child's exception surfaces at its co_await.
void Routine::await_resume() {
    if (handle_ && handle_.promise().Exception) std::rethrow_exception(handle_.promise().Exception);
}

void Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (!p.Task) return;
    if (p.Continuation) {
        p.Task->Leaf = p.Continuation;
    } else {
        p.Task->Finished = true;
    }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle waiting) const noexcept {
    RoutineTask* task = waiting.promise().Task;
    if (!task) return;  // a routine resumed by hand outside a scheduler; it just stays parked
    task->Leaf = waiting;
    task->Scheduler->BeginWait(*task, Kind, Seconds);
}

}  // namespace platform
