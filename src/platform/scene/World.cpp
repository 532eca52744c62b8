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
    ForEachRunning([](Component& c) { c.Update(); });
    // 5. Routines waiting for the next frame or for seconds resume.
    routines_.ResumeWaiting(RoutineWait::NextFrame, RoutineWait::Seconds);
    // 6. LateUpdate, then the systems that follow it (camera rigs).
    ForEachRunning([](Component& c) { c.LateUpdate(); });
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
    // A component starts before its first physics step, and reads the frame's clocks there as
    // it would in the frame's own start phase.
    RunPendingStarts();
    clock_.BeginFixedStep();
    ForEachRunning([](Component& c) { c.FixedUpdate(); });
    physics_->Step(clock_.FixedDeltaTime());
    routines_.ResumeWaiting(RoutineWait::PhysicsStep);
    clock_.EndFixedStep();
}

template <class Hook>
void World::ForEachRunning(Hook&& hook) {
    // Components created during the walk join in the next phase.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *components_[i];
        if (c.on_ && c.started_ && !c.destroyed_) hook(c);
    }
}

void World::RunPendingStarts() {
    while (!pending_start_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pending_start_);
        for (Component* c : batch) {
            if (!c->destroyed_) c->RunStart();
        }
    }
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
    component.RunAwake();
    // Awake may have deactivated the object.
    if (component.GetSceneObject().ActiveInHierarchy()) component.RunEnable();
}

World::AwakeSuspension::AwakeSuspension(World& world) : world_(world) {
    ++world_.awake_suspensions_;
}

World::AwakeSuspension::~AwakeSuspension() {
    if (--world_.awake_suspensions_ > 0) return;
    // Wake in creation order; hooks may add more, which join the end of the list.
    for (std::size_t i = 0; i < world_.awaiting_wake_.size(); ++i) {
        Component* c = world_.awaiting_wake_[i];
        c->awaiting_wake_ = false;
        world_.WakeIfReady(*c);
    }
    world_.awaiting_wake_.clear();
}

void World::Destroy(SceneObject& object) { MarkPendingDestroy(object); }

void World::MarkPendingDestroy(SceneObject& object) {
    object.pending_destroy_ = true;
    has_pending_destroy_ = true;
    for (Transform* child : object.GetTransform().Children()) {
        MarkPendingDestroy(child->GetSceneObject());
    }
}

void World::Destroy(Component& component) {
    component.destroy_requested_ = true;
    has_pending_destroy_ = true;
}

void World::RetireComponents(const std::vector<Component*>& leaving) {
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
    std::erase_if(pending_start_, destroyed);
    std::erase_if(awaiting_wake_, destroyed);
}

void World::DestroyPending() {
    // OnDestroy may destroy more; a few rounds settle it.
    for (int round = 0; has_pending_destroy_ && round < 16; ++round) {
        has_pending_destroy_ = false;
        std::vector<Component*> leaving;
        for (Component* c : components_) {
            if (c->destroyed_) continue;
            if (c->destroy_requested_ || c->GetSceneObject().pending_destroy_) leaving.push_back(c);
        }
        RetireComponents(leaving);
        for (Component* c : leaving) {
            if (!c->GetSceneObject().pending_destroy_) c->GetSceneObject().RemoveComponent(*c);
        }
        for (auto& o : objects_) {
            if (o->pending_destroy_ && o->Parent() && !o->Parent()->pending_destroy_) {
                o->GetTransform().DetachFromParent();
            }
        }
        std::erase_if(objects_,
                      [](const std::unique_ptr<SceneObject>& o) { return o->pending_destroy_; });
    }
}

void World::DestroyObjectNow(SceneObject& object) {
    // Only this subtree goes; whatever else waits for destruction keeps its end-of-frame turn.
    std::vector<SceneObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->GetTransform().Children()) {
            subtree.push_back(&child->GetSceneObject());
        }
    }
    std::vector<Component*> leaving;
    for (SceneObject* o : subtree) {
        o->pending_destroy_ = true;
        for (const auto& c : o->components_) {
            if (!c->destroyed_) leaving.push_back(c.get());
        }
    }
    RetireComponents(leaving);
    object.GetTransform().DetachFromParent();
    const std::unordered_set<const SceneObject*> going(subtree.begin(), subtree.end());
    std::erase_if(objects_,
                  [&](const std::unique_ptr<SceneObject>& o) { return going.count(o.get()) != 0; });
}

void World::DestroyAllNow() {
    for (auto& o : objects_) {
        if (!o->Parent()) MarkPendingDestroy(*o);
    }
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
        if (o->tag_ == tag && !o->pending_destroy_ && o->ActiveInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (o->tag_ == tag && !o->pending_destroy_ && o->ActiveInHierarchy())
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
        if (o->name_ == name && !o->pending_destroy_ && o->ActiveInHierarchy()) return o.get();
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
        if (!o->Parent() && !o->dont_destroy_on_load_) MarkPendingDestroy(*o);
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
