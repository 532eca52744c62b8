#pragma once
// The world owns every scene object and runs the frame in a fixed order (see Frame()).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class PhysicsWorld;
class Blueprint;

// Engine services that take part in the frame without being components (camera rigs, the
// renderer, the preference store's flush). Registered with World::AddSystem.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void AfterLateUpdate(World& /*world*/) {}
    virtual void Draw(World& /*world*/) {}
    virtual void EndOfFrame(World& /*world*/) {}
};

struct WorldConfig {
    std::unique_ptr<TimeSource> Time;  // fixed 1/60 s when empty
    std::uint64_t Seed = 1;
};

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game runs in; the last one created (until it is destroyed).
    static World* Current();

    // --- objects ---
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Destroyed at the end of the frame with the children it has then. Hooks and waiting
    // routines stop at once (also for children that join it before then).
    void Destroy(SceneObject& object);
    // Destroyed at once, children with it; only outside the hooks and routines, or for objects
    // still waiting to wake under a suspension (the content loader takes back a half-built
    // scene this way). Anywhere else it is an error: the object goes at the end of the frame.
    void DestroyNow(SceneObject& object);
    void Destroy(Component& component);
    // A fresh build of the object's blueprint with its world placement and active state; null
    // (and an error line) for an object built in code.
    SceneObject* Clone(const SceneObject& source, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const Blueprint& blueprint, SceneObject* parent = nullptr);

    SceneObject* FindWithTag(const std::string& tag) const;                  // active only
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;  // active only
    SceneObject* Find(const std::string& name) const;  // active only; "a/b" is a path from a root
    std::vector<SceneObject*> RootObjects() const;
    template <class T>
    T* FindComponent() const;  // the first active and enabled one
    template <class T>
    std::vector<T*> FindComponents() const;
    std::size_t ObjectCount() const { return objects_.size(); }
    // Every object in creation order, for tools that look at the whole world once a frame at
    // most (the frame digest); the game's own work finds what it needs through references.
    template <class Visit>
    void ForEachObject(Visit&& visit) const {
        for (const std::unique_ptr<SceneObject>& object : objects_) visit(*object);
    }

    // Components added while a suspension is alive are created (Awake, OnEnable) when the
    // outermost one ends, so that a whole scene is built before any of it wakes up. One opened
    // while components wake (a Clone inside an Awake) wakes only what was added under it.
    class AwakeSuspension {
    public:
        explicit AwakeSuspension(World& world);
        ~AwakeSuspension();
        AwakeSuspension(const AwakeSuspension&) = delete;
        AwakeSuspension& operator=(const AwakeSuspension&) = delete;

    private:
        World& world_;
        std::size_t first_waiting_;  // where its components start in the wake list
    };

    // --- the frame ---
    void Frame();
    // Replaces the scene at the end of this frame: every object not kept across loads goes,
    // then `build` makes the new one. The last request in a frame wins.
    void RequestSceneLoad(std::function<void(World&)> build);
    bool HasPendingSceneLoad() const { return static_cast<bool>(pending_load_); }
    // Asks the host to end the run after this frame (the player quit, or a bot is done).
    void RequestQuit() { quit_requested_ = true; }
    // The same, for a run that cannot go on: the host reports `reason` and exits with failure.
    void RequestQuitWithFailure(std::string reason) {
        quit_requested_ = true;
        if (quit_failure_.empty()) quit_failure_ = std::move(reason);
    }
    bool QuitRequested() const { return quit_requested_; }
    const std::string& QuitFailure() const { return quit_failure_; }
    // Called at the start of every frame, before input is latched, with the number the frame
    // will have: where scripted input and the autoplay bot feed the world.
    using InputFeeder = std::function<void(Input&, std::int64_t frame)>;
    void SetInputFeeder(InputFeeder feeder) { input_feeder_ = std::move(feeder); }
    void AddSystem(WorldSystem& system);
    void RemoveSystem(WorldSystem& system);
    // Destroys every object now (used when the world itself goes, and by tests).
    void DestroyAllNow();

    // --- services ---
    Clock& Time() { return clock_; }
    const Clock& Time() const { return clock_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Screen& GetScreen() { return screen_; }
    Random& Rng() { return random_; }
    const Random& Rng() const { return random_; }
    PhysicsWorld& Physics() { return *physics_; }
    RoutineScheduler& Routines() { return routines_; }

    static constexpr int MaxPhysicsStepsPerFrame = 8;

private:
    friend class SceneObject;
    friend class Component;
    // Held while hooks or routines run: DestroyNow waits for the end of the frame then.
    class HookWalk {
    public:
        explicit HookWalk(World& world) : world_(world) { ++world_.hook_walks_; }
        ~HookWalk() { --world_.hook_walks_; }
        HookWalk(const HookWalk&) = delete;
        HookWalk& operator=(const HookWalk&) = delete;

    private:
        World& world_;
    };
    static constexpr int MaxDestroyRounds = 32;

    void RegisterComponent(Component& component);
    void QueueStart(Component& component);
    void WakeIfReady(Component& component);
    void WakeWaitingFrom(std::size_t first);
    void RunPendingStarts();
    bool HooksStopped(const Component& component) const;
    // The components that may have a frame hook, in creation order: all of them at first; one
    // leaves once its hook has turned out empty (Component::IdleHook).
    struct HookList {
        std::vector<Component*> Members;
        int Walks = 0;
        bool HasIdle = false;
    };
    template <class Hook>
    void ForEachRunning(HookList& list, std::uint8_t idle_bit, Hook&& hook);
    void RunPhysicsStep();
    template <class Call>
    void ForEachSystem(Call&& call);
    bool InsideHooks() const { return hook_walks_ > 0 || routines_.InsideRoutine(); }
    bool StillWaitingToWake(const SceneObject& root) const;
    void DestroyPending();
    void MarkDoomedObjects();
    std::vector<Component*> ComponentsLeaving() const;
    void RetireComponents(const std::vector<Component*>& leaving);
    void DestroyObjectNow(SceneObject& object);
    void LoadPendingScene();

    Clock clock_;
    Input input_;
    Screen screen_;
    Random random_;
    RoutineScheduler routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
    std::vector<Component*> components_;                 // creation order
    HookList updates_;
    HookList fixed_updates_;
    HookList late_updates_;
    std::vector<Component*> awaiting_wake_;  // empty slots: destroyed before they woke
    std::vector<Component*> pending_start_;
    std::vector<WorldSystem*> systems_;
    std::function<void(World&)> pending_load_;
    InputFeeder input_feeder_;
    int awake_suspensions_ = 0;
    int hook_walks_ = 0;
    bool has_pending_destroy_ = false;
    bool walking_systems_ = false;
    bool quit_requested_ = false;
    std::string quit_failure_;
};

template <class T>
T* World::FindComponent() const {
    for (Component* c : components_) {
        if (!c->IsActiveAndEnabled()) continue;
        if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents() const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (!c->IsActiveAndEnabled()) continue;
        if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

// How content builds objects; remembered by every object it builds, so that it can be cloned.
class Blueprint {
public:
    virtual ~Blueprint() = default;
    virtual const std::string& BlueprintName() const = 0;
    // Builds the object (and its children) under `parent`; the world suspends Awake around it.
    virtual SceneObject* Build(World& world, SceneObject* parent) const = 0;
};

}  // namespace platform
