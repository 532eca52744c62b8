#include "platform/scene/World.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// Live worlds, oldest first: the newest is the current one, whatever order they go in.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

World::World(WorldConfig config)
    : clock_(std::move(config.Time)),
      random_(config.Seed),
      routines_(clock_),
      physics_(std::make_unique<PhysicsWorld>()) {
    LiveWorlds().push_back(this);
    // Every routine is started by a component (Component::StartRoutine).
    routines_.SetHoldQuery(
        [](const void* owner) { return static_cast<const Component*>(owner)->IsPendingDestroy(); });
}

World::~World() {
    DestroyAllNow();
    routines_.StopAll();
    std::erase(LiveWorlds(), this);
}

World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

// ---------------------------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------------------------

void World::Frame() {
    // 1. Input for this frame is latched (after scripted input, if any, is fed).
    if (input_feeder_) input_feeder_(input_, clock_.FrameCount() + 1);
    input_.Latch();
    // 2. Clocks advance.
    clock_.AdvanceFrame();
    // 3. Physics steps, as many as the accumulated time asks.
    const int steps = clock_.TakePhysicsSteps(MaxPhysicsStepsPerFrame);
    for (int i = 0; i < steps; ++i) RunPhysicsStep();
    // 4. Start for components that have not started, then Update.
    RunPendingStarts();
    ForEachRunning(updates_, Component::IdleUpdate, [](Component& c) { c.Update(); });
    // 5. Routines waiting for the next frame or for seconds resume.
    routines_.ResumeWaiting(RoutineWait::NextFrame, RoutineWait::Seconds);
    // 6. LateUpdate, then the systems that follow it (camera rigs).
    ForEachRunning(late_updates_, Component::IdleLateUpdate, [](Component& c) { c.LateUpdate(); });
    ForEachSystem([this](WorldSystem& s) { s.AfterLateUpdate(*this); });
    // 7. The frame is drawn.
    ForEachSystem([this](WorldSystem& s) { s.Draw(*this); });
    // 8. Routines waiting for the end of the frame resume.
    routines_.ResumeWaiting(RoutineWait::EndOfFrame);
    ForEachSystem([this](WorldSystem& s) { s.EndOfFrame(*this); });
    // 9. Deferred destruction, then a requested scene load.
    DestroyPending();
    LoadPendingScene();
}

void World::RunPhysicsStep() {
    const HookWalk walk(*this);  // FixedUpdate, trigger events, routines
    // A component starts before its first physics step, and reads the frame's clocks there as
    // it would in the frame's own start phase.
    RunPendingStarts();
    clock_.BeginFixedStep();
    ForEachRunning(fixed_updates_, Component::IdleFixedUpdate,
                   [](Component& c) { c.FixedUpdate(); });
    physics_->Step(clock_.FixedDeltaTime());
    routines_.ResumeWaiting(RoutineWait::PhysicsStep);
    clock_.EndFixedStep();
}

bool World::HooksStopped(const Component& component) const {
    return component.destroyed_ || (has_pending_destroy_ && component.IsPendingDestroy());
}

template <class Hook>
void World::ForEachRunning(HookList& list, std::uint8_t idle_bit, Hook&& hook) {
    {
        const HookWalk walk(*this);
        ++list.Walks;
        // Components created during the walk join in the next phase.
        const std::size_t count = list.Members.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& c = *list.Members[i];
            if (c.idle_hooks_ & idle_bit) {
                list.HasIdle = true;
            } else if (c.on_ && c.started_ && !HooksStopped(c)) {
                hook(c);
            }
        }
        --list.Walks;
    }
    if (list.HasIdle && list.Walks == 0) {
        std::erase_if(list.Members, [idle_bit](Component* c) { return c->idle_hooks_ & idle_bit; });
        list.HasIdle = false;
    }
}

void World::RunPendingStarts() {
    const HookWalk walk(*this);
    // One whose destruction is pending waits: it may yet be moved out of the doomed hierarchy.
    std::vector<Component*> held;
    while (!pending_start_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pending_start_);
        for (Component* c : batch) {
            if (c->destroyed_) continue;
            if (HooksStopped(*c)) {
                held.push_back(c);
            } else {
                c->RunStart();
            }
        }
    }
    pending_start_.swap(held);
}

void World::QueueStart(Component& component) { pending_start_.push_back(&component); }

// ---------------------------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------------------------

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

void World::RegisterComponent(Component& component) {
    components_.push_back(&component);
    for (HookList* list : {&updates_, &fixed_updates_, &late_updates_}) {
        list->Members.push_back(&component);
    }
    WakeIfReady(component);
}

void World::WakeIfReady(Component& component) {
    if (component.destroyed_) return;
    if (awake_suspensions_ > 0) {
        if (!component.awaiting_wake_) {
            component.awaiting_wake_ = true;
            awaiting_wake_.push_back(&component);
        }
        return;
    }
    if (!component.GetSceneObject().ActiveInHierarchy()) return;
    const HookWalk walk(*this);
    component.RunAwake();
    // Awake may have deactivated the object.
    if (component.GetSceneObject().ActiveInHierarchy()) component.RunEnable();
}

World::AwakeSuspension::AwakeSuspension(World& world)
    : world_(world), first_waiting_(world.awaiting_wake_.size()) {
    ++world_.awake_suspensions_;
}

World::AwakeSuspension::~AwakeSuspension() {
    if (--world_.awake_suspensions_ > 0) return;
    world_.WakeWaitingFrom(first_waiting_);
}

void World::WakeWaitingFrom(std::size_t first) {
    // In creation order. What comes before `first` belongs to the wake pass whose hook opened
    // this suspension, and wakes in that pass's turn.
    for (std::size_t i = first; i < awaiting_wake_.size(); ++i) {
        Component* c = awaiting_wake_[i];
        if (!c) continue;
        c->awaiting_wake_ = false;
        WakeIfReady(*c);
    }
    awaiting_wake_.resize(first);
}

void World::Destroy(SceneObject& object) {
    // Only the object itself is marked: its subtree is taken as it stands at the end of the frame.
    object.pending_destroy_ = true;
    has_pending_destroy_ = true;
}

void World::Destroy(Component& component) {
    component.destroy_requested_ = true;
    has_pending_destroy_ = true;
}

void World::DestroyNow(SceneObject& object) {
    // A hook or a routine may be walking what would be freed, its own component among it.
    if (InsideHooks() && !StillWaitingToWake(object)) {
        Log::Error("'" + object.Name() +
                   "' cannot be destroyed at once inside a hook or a routine; it goes at the end "
                   "of the frame");
        Destroy(object);
        return;
    }
    DestroyObjectNow(object);
}

bool World::StillWaitingToWake(const SceneObject& root) const {
    if (awake_suspensions_ == 0) return false;
    if (!std::all_of(root.components_.begin(), root.components_.end(),
                     [](const auto& c) { return c->awaiting_wake_; })) {
        return false;
    }
    for (const Transform* child : root.GetTransform().Children()) {
        if (!StillWaitingToWake(child->GetSceneObject())) return false;
    }
    return true;
}

void World::RetireComponents(const std::vector<Component*>& leaving) {
    const HookWalk walk(*this);
    // Every OnDisable before any OnDestroy, as when a whole hierarchy goes at once.
    for (Component* c : leaving) {
        routines_.StopAllOwnedBy(c);
        c->RunDisable();
    }
    for (Component* c : leaving) {
        if (c->awoken_) c->OnDestroy();
        routines_.StopAllOwnedBy(c);
        c->destroyed_ = true;
    }
    auto destroyed = [](Component* c) { return c->destroyed_; };
    std::erase_if(components_, destroyed);
    for (HookList* list : {&updates_, &fixed_updates_, &late_updates_}) {
        std::erase_if(list->Members, destroyed);
    }
    std::erase_if(pending_start_, destroyed);
    // Emptied, not erased: a wake pass may be walking the list by index.
    std::replace_if(
        awaiting_wake_.begin(), awaiting_wake_.end(),
        [](Component* c) { return c && c->destroyed_; }, nullptr);
}

void World::DestroyPending() {
    // OnDisable and OnDestroy may destroy more, or build under a doomed object: that is retired
    // in a later round, and memory is freed only by a round that finds nothing left to retire.
    // What a cut-off leaves stays pending for the next frame.
    for (int round = 0; has_pending_destroy_ && round < MaxDestroyRounds; ++round) {
        MarkDoomedObjects();
        const std::vector<Component*> leaving = ComponentsLeaving();
        if (leaving.empty()) {
            has_pending_destroy_ = false;
            std::erase_if(objects_, [](const auto& o) { return o->pending_destroy_; });
            continue;
        }
        RetireComponents(leaving);
        for (Component* c : leaving) {
            if (!c->GetSceneObject().pending_destroy_) c->GetSceneObject().RemoveComponent(*c);
        }
    }
}

void World::MarkDoomedObjects() {
    // The hierarchy as it stands now: a child moved out after this still goes.
    for (auto& o : objects_) {
        if (!o->pending_destroy_ && o->IsPendingDestroy()) o->pending_destroy_ = true;
    }
}

std::vector<Component*> World::ComponentsLeaving() const {
    std::vector<Component*> leaving;
    for (Component* c : components_) {
        if (c->destroy_requested_ || c->GetSceneObject().pending_destroy_) leaving.push_back(c);
    }
    return leaving;
}

void World::DestroyObjectNow(SceneObject& object) {
    // Only this subtree goes; whatever else waits for destruction keeps its end-of-frame turn.
    // Hooks that run here may build under it, or move a child out: both go with it.
    std::vector<SceneObject*> going{&object};
    std::unordered_set<const SceneObject*> seen{&object};
    for (;;) {
        for (std::size_t i = 0; i < going.size(); ++i) {
            for (Transform* child : going[i]->GetTransform().Children()) {
                if (seen.insert(&child->GetSceneObject()).second) {
                    going.push_back(&child->GetSceneObject());
                }
            }
        }
        std::vector<Component*> leaving;
        for (SceneObject* o : going) {
            o->pending_destroy_ = true;
            for (const auto& c : o->components_) {
                if (!c->destroyed_) leaving.push_back(c.get());
            }
        }
        if (leaving.empty()) break;
        RetireComponents(leaving);
    }
    std::erase_if(objects_, [&](const auto& o) { return seen.count(o.get()) != 0; });
}

void World::DestroyAllNow() {
    for (auto& o : objects_) Destroy(*o);
    DestroyPending();
}

SceneObject* World::Instantiate(const Blueprint& blueprint, SceneObject* parent) {
    AwakeSuspension suspension(*this);
    return blueprint.Build(*this, parent);
}

SceneObject* World::Clone(const SceneObject& source, SceneObject* parent) {
    const auto& blueprint = source.GetBlueprint();
    if (!blueprint) {
        Log::Error("cannot clone '" + source.Name() + "': it was not built from a blueprint");
        return nullptr;
    }
    AwakeSuspension suspension(*this);
    SceneObject* copy = blueprint->Build(*this, parent);
    if (!copy) return nullptr;
    if (!copy->GetBlueprint()) copy->SetBlueprint(blueprint);
    const Transform& from = source.GetTransform();
    Transform& to = copy->GetTransform();
    to.SetPositionAndRotation(from.Position(), from.Rotation());
    to.SetLocalScale(from.LocalScale());
    copy->SetActive(source.ActiveSelf());
    return copy;
}

SceneObject* World::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_) {
        if (o->tag_ == tag && !o->IsPendingDestroy() && o->ActiveInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (o->tag_ == tag && !o->IsPendingDestroy() && o->ActiveInHierarchy())
            out.push_back(o.get());
    }
    return out;
}

SceneObject* World::Find(const std::string& name) const {
    const std::size_t slash = name.find('/');
    if (slash != std::string::npos) {
        const std::string head = name.substr(0, slash);
        for (const auto& o : objects_) {
            if (o->Parent() || o->name_ != head || !o->active_self_) continue;
            SceneObject* found = o->FindChild(std::string_view(name).substr(slash + 1));
            if (found && found->ActiveInHierarchy()) return found;
        }
        return nullptr;
    }
    for (const auto& o : objects_) {
        if (o->name_ == name && !o->IsPendingDestroy() && o->ActiveInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::RootObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (!o->Parent()) out.push_back(o.get());
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Scenes and systems
// ---------------------------------------------------------------------------------------------

void World::RequestSceneLoad(std::function<void(World&)> build) {
    pending_load_ = std::move(build);
}

void World::LoadPendingScene() {
    if (!pending_load_) return;
    auto build = std::move(pending_load_);
    pending_load_ = nullptr;
    for (auto& o : objects_) {
        if (!o->Parent() && !o->dont_destroy_on_load_) Destroy(*o);
    }
    DestroyPending();
    AwakeSuspension suspension(*this);
    build(*this);
}

void World::AddSystem(WorldSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) {
        systems_.push_back(&system);
    }
}

void World::RemoveSystem(WorldSystem& system) {
    // While the systems are walked the slot is only emptied, so that none is skipped.
    auto it = std::find(systems_.begin(), systems_.end(), &system);
    if (it == systems_.end()) return;
    if (walking_systems_) {
        *it = nullptr;
    } else {
        systems_.erase(it);
    }
}

template <class Call>
void World::ForEachSystem(Call&& call) {
    struct WalkGuard {
        World& world;
        ~WalkGuard() {
            world.walking_systems_ = false;
            std::erase(world.systems_, nullptr);
        }
    } guard{*this};
    walking_systems_ = true;
    // Systems added during the walk join in the next phase.
    const std::size_t count = systems_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (systems_[i]) call(*systems_[i]);
    }
}

}  // namespace platform
