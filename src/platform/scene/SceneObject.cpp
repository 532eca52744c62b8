/*
 * Works out activity by walking up the parents on each query, and pushes a change down through
 * components and children. SetActive and Transform::SetParent sample ActiveInHierarchy before
 * their change and pass it to OnHierarchyActivityMaybeChanged, which propagates only if the result
 * now differs. Parent and child look-ups go through transform_, which holds the hierarchy.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace platform {

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->Parent()) {
        if (!o->active_self_) return false;
    }
    return true;
}

bool SceneObject::IsPendingDestroy() const {
    for (const SceneObject* o = this; o; o = o->Parent()) {
        if (o->pending_destroy_) return true;
    }
    return false;
}

void SceneObject::SetActive(bool active) {
    if (active == active_self_) return;
    const bool was_active = ActiveInHierarchy();
    active_self_ = active;
    OnHierarchyActivityMaybeChanged(was_active);
}

bool SceneObject::IsDontDestroyOnLoad() const {
    // Only the root's flag counts; one set on a child has no effect while it has a parent.
    const SceneObject* root = this;
    while (root->Parent()) root = root->Parent();
    return root->dont_destroy_on_load_;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner and the place in components_ are set before registration, so the world gets a
    // component that is already attached.
    ref.object_ = this;
    components_.push_back(std::move(component));
    world_->RegisterComponent(ref);
    return ref;
}

SceneObject* SceneObject::Parent() const {
    Transform* p = transform_.Parent();
    return p ? &p->GetSceneObject() : nullptr;
}

SceneObject& SceneObject::GetChild(std::size_t index) const {
    return transform_.GetChild(index).GetSceneObject();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->GetSceneObject() : nullptr;
}

void SceneObject::OnHierarchyActivityMaybeChanged(bool was_active) {
    const bool now_active = ActiveInHierarchy();
    if (now_active != was_active) PropagateActivity(now_active);
}

void SceneObject::PropagateActivity(bool now_active) {
    const World::HookWalk walk(*world_);
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (now_active) {
            world_->WakeIfReady(c);
        } else {
            world_->Routines().StopAllOwnedBy(&c);
            c.RunDisable();
        }
    }
    // A copy, so a hook that adds or reparents children does not change the list under the loop.
    const std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children) {
        SceneObject& o = child->GetSceneObject();
        // A child whose own flag is off was inactive before and stays so, and its subtree with it.
        if (o.active_self_) o.PropagateActivity(now_active);
    }
}

void SceneObject::RemoveComponent(Component& component) {
    components_.erase(
        std::remove_if(components_.begin(), components_.end(),
                       [&](const std::unique_ptr<Component>& c) { return c.get() == &component; }),
        components_.end());
}

}  // namespace platform
