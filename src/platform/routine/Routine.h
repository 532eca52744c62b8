#pragma once
// A frame-stepped routine: a coroutine that a component starts with StartRoutine and that
// waits with `co_await NextFrame()`, `Seconds(s)`, `EndOfFrame()`, `NextPhysicsStep()`, or
// `co_await OtherRoutine()` to run another routine to its end.
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/routine/Coroutine.h"

namespace platform {

class RoutineScheduler;
struct RoutineTask;

// Stops a running routine; empty once the routine has ended.
struct RoutineHandle {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // Hands control back to the scheduler, which resumes the awaiting routine. No symmetric
    // transfer: the web target has no tail calls.
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* Task = nullptr;
        coro::coroutine_handle<> Continuation;
        std::exception_ptr Exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one until it ends (the scheduler starts it
    // as soon as the awaiting routine has suspended).
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

enum class RoutineWait { None, NextFrame, Seconds, EndOfFrame, PhysicsStep };

// What the scheduler keeps of one started routine.
struct RoutineTask {
    std::uint64_t Id = 0;
    const void* Owner = nullptr;
    Routine::Handle Root;
    coro::coroutine_handle<> Leaf;  // the innermost routine, where the wait is
    RoutineScheduler* Scheduler = nullptr;
    RoutineWait Wait = RoutineWait::None;
    double WakeTime = 0.0;
    std::int64_t WaitFrame = 0;
    std::uint64_t WaitSequence = 0;
    bool Running = false;
    bool StopRequested = false;
    bool Finished = false;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait Kind;
    double Seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after the next frame's updates.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait::NextFrame}; }
// Resumes after the updates of the first later frame at which `seconds` of scaled time passed.
inline detail::WaitAwaiter Seconds(double seconds) { return {RoutineWait::Seconds, seconds}; }
// Resumes after this frame is drawn (the next frame's, when already there).
inline detail::WaitAwaiter EndOfFrame() { return {RoutineWait::EndOfFrame}; }
// Resumes after the next physics step's trigger events.
inline detail::WaitAwaiter NextPhysicsStep() { return {RoutineWait::PhysicsStep}; }

}  // namespace platform
