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

coro::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.Task = parent.promise().Task;
    child.Continuation = parent;
    if (child.Task) child.Task->Leaf = handle_;
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().Exception) std::rethrow_exception(handle_.promise().Exception);
}

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (p.Continuation) {
        if (p.Task) p.Task->Leaf = p.Continuation;
        return p.Continuation;
    }
    if (p.Task) p.Task->Finished = true;
    return coro::noop_coroutine();
}

void detail::WaitAwaiter::await_suspend(Routine::Handle waiting) const noexcept {
    RoutineTask* task = waiting.promise().Task;
    if (!task) return;  // a routine resumed by hand outside a scheduler; it just stays parked
    task->Leaf = waiting;
    task->Scheduler->BeginWait(*task, Kind, Seconds);
}

}  // namespace platform
