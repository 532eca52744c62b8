/*
 * Ties a collider's registration to its enabled state and supplies the stamp that tells the
 * physics world when its cached box is out of date.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"

namespace platform {

Collider::~Collider() { Unregister(); }

RigidBody* Collider::AttachedRigidBody() const {
    for (const SceneObject* o = &GetSceneObject(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* body = dynamic_cast<RigidBody*>(c.get());
            if (body && body->IsActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

std::uint64_t Collider::PlacementStamp() const {
    return std::max(GetTransform().PlacementStamp(), shape_stamp_);
}

// Drawn from Transform's own stamps, so PlacementStamp can compare the two.
void Collider::ShapeChanged() { shape_stamp_ = Transform::NewPlacementStamp(); }

void Collider::OnEnable() {
    if (!physics_) GetWorld().Physics().Register(*this);
}

void Collider::OnDisable() { Unregister(); }

void Collider::Unregister() {
    // The world clears physics_, so destruction after a disable does not unregister twice.
    if (physics_) physics_->Unregister(*this);
}

}  // namespace platform
