#pragma once
// Base of every behaviour attached to a scene object, with the engine's hooks. Hooks run only
// while the component is enabled and its object is active in the hierarchy.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace platform {

class SceneObject;
class Transform;
class World;
class Clock;
class Input;
class Random;
class Collider;
class FieldReader;

class Component : public Object {
public:
    ~Component() override;

    // --- hooks (all empty here) ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks only note here that the component's class leaves them empty, so that the
    // world calls them no more.
    virtual void Update() { idle_hooks_ |= IdleUpdate; }
    virtual void FixedUpdate() { idle_hooks_ |= IdleFixedUpdate; }
    virtual void LateUpdate() { idle_hooks_ |= IdleLateUpdate; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Per-scene fields from content; called after construction, before Awake.
    virtual void ReadFields(FieldReader& /*fields*/) {}

    // --- where it lives ---
    SceneObject& GetSceneObject() const { return *object_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const { return Tag() == tag; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroyed, or to be destroyed at the end of this frame (itself or its object): its hooks
    // and waiting routines no longer run.
    bool IsPendingDestroy() const;

    // --- lookups on the object, its children and its parents ---
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;

    // --- routines: they end when this component's object is deactivated or destroyed ---
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // --- the world's services ---
    const Clock& Time() const;
    const Input& GetInput() const;
    Random& Rng() const;

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    enum IdleHook : std::uint8_t { IdleUpdate = 1, IdleFixedUpdate = 2, IdleLateUpdate = 4 };
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool on_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    bool destroy_requested_ = false;
    bool awaiting_wake_ = false;
    std::uint8_t idle_hooks_ = 0;  // IdleHook bits
    std::vector<RoutineHandle> routines_;
};

}  // namespace platform

#include "platform/scene/SceneObject.h"

namespace platform {

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool include_inactive) const {
    return object_->GetComponentInChildren<T>(include_inactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool include_inactive) const {
    return object_->GetComponentsInChildren<T>(include_inactive);
}

}  // namespace platform
