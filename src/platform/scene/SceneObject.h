#pragma once
// A scene object: name, tag, own active flag, a place in the hierarchy, a transform and its
// components. Owned by the world; reach it across frames through Ref<SceneObject>.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace platform {

class Component;
class World;
class Blueprint;

class SceneObject final : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    World& GetWorld() const { return *world_; }

    // Own flag, and own flag together with every parent's.
    bool ActiveSelf() const { return active_self_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Survives scene loads (applies to the root of its hierarchy).
    void SetDontDestroyOnLoad(bool keep) { dont_destroy_on_load_ = keep; }
    bool IsDontDestroyOnLoad() const;
    // Destroyed at the end of this frame: it or one of its parents was destroyed.
    bool IsPendingDestroy() const;

    // What it was built from, so that it can be cloned; null for objects built in code.
    const std::shared_ptr<const Blueprint>& GetBlueprint() const { return blueprint_; }
    void SetBlueprint(std::shared_ptr<const Blueprint> blueprint) {
        blueprint_ = std::move(blueprint);
    }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Takes ownership of a component built elsewhere (the content loader).
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Children as scene objects (the transform holds the order).
    SceneObject* Parent() const;
    std::size_t ChildCount() const { return transform_.ChildCount(); }
    SceneObject& GetChild(std::size_t index) const;
    SceneObject* FindChild(std::string_view path) const;

private:
    friend class Transform;
    friend class World;
    friend class Component;
    void OnHierarchyActivityMaybeChanged(bool was_active);
    void PropagateActivity(bool now_active);
    void RemoveComponent(Component& component);
    template <class T, class Visit>
    static bool VisitDepthFirst(const SceneObject& root, bool include_inactive, Visit&& visit);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Blueprint> blueprint_;
    bool active_self_ = true;
    bool dont_destroy_on_load_ = false;
    // Set on the object Destroy names; its subtree gets it only when destruction begins.
    bool pending_destroy_ = false;
};

}  // namespace platform

#include "platform/scene/Component.h"

namespace platform {

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AddComponent(std::unique_ptr<Component>(std::move(component)));
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T, class Visit>
bool SceneObject::VisitDepthFirst(const SceneObject& root, bool include_inactive, Visit&& visit) {
    if (!include_inactive && !root.ActiveInHierarchy()) return false;
    for (const auto& c : root.components_) {
        if (c->destroyed_) continue;
        if (T* t = dynamic_cast<T*>(c.get())) {
            if (visit(t)) return true;
        }
    }
    for (Transform* child : root.transform_.Children()) {
        if (VisitDepthFirst<T>(child->GetSceneObject(), include_inactive, visit)) return true;
    }
    return false;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool include_inactive) const {
    T* found = nullptr;
    VisitDepthFirst<T>(*this, include_inactive, [&](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool include_inactive) const {
    std::vector<T*> out;
    VisitDepthFirst<T>(*this, include_inactive, [&](T* t) {
        out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->Parent()) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace platform
