/*
 * Forwards lookups to the owning object and its world, and runs the lifecycle hooks behind flags.
 * awoken_ and started_ let RunAwake and RunStart call their hooks once, while on_ pairs OnEnable
 * with OnDisable; enabled_ holds only the wish. RunStart does nothing until RunEnable has set on_.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace platform {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }
World& Component::GetWorld() const { return object_->GetWorld(); }
const std::string& Component::Name() const { return object_->Name(); }
const std::string& Component::Tag() const { return object_->Tag(); }
const Clock& Component::Time() const { return object_->GetWorld().Time(); }
const Input& Component::GetInput() const { return object_->GetWorld().GetInput(); }
Random& Component::Rng() const { return object_->GetWorld().Rng(); }

bool Component::IsActiveAndEnabled() const { return on_ && !destroyed_; }

bool Component::IsPendingDestroy() const {
    return destroyed_ || destroy_requested_ || object_->IsPendingDestroy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before waking, or on an inactive object, only the wish is stored; RunEnable checks it later.
    if (!awoken_ || destroyed_ || !object_->ActiveInHierarchy()) return;
    const World::HookWalk walk(GetWorld());
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !object_->ActiveInHierarchy()) {
        Log::Error("routine not started: '" + object_->Name() + "' is inactive");
        return {};
    }
    return GetWorld().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    GetWorld().Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() { GetWorld().Routines().StopAllOwnedBy(this); }

void Component::RunAwake() {
    if (awoken_) return;
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (on_ || !enabled_) return;
    // Set before the hook, so a nested RunEnable from inside OnEnable returns at once.
    on_ = true;
    OnEnable();
    if (!started_) GetWorld().QueueStart(*this);
}

void Component::RunDisable() {
    if (!on_) return;
    on_ = false;
    OnDisable();
}

void Component::RunStart() {
    // A component switched off while queued is skipped with started_ still false, so its next
    // RunEnable queues it again.
    if (started_ || !on_) return;
    started_ = true;
    Start();
}

}  // namespace platform
