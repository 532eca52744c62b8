#pragma once
// A shape the physics world knows about while it is enabled on an active object. Triggers
// report the pairs that begin to overlap (see PhysicsWorld); solid colliders are also what a
// rigid body rests on the ground with.
#include <cstdint>

#include "platform/physics/BoxMath.h"
#include "platform/scene/Component.h"

namespace platform {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return is_trigger_; }
    void SetTrigger(bool is_trigger) { is_trigger_ = is_trigger; }

    // The shape in world space, from the object's transform (lossy scale included).
    virtual OrientedBox WorldBox() const = 0;
    // Grows whenever WorldBox may have changed: the transform's placement stamp, or the shape
    // (a collider type calls ShapeChanged when its shape changes).
    std::uint64_t PlacementStamp() const;
    // The world axis-aligned box around the shape.
    Aabb Bounds() const { return WorldBox().Bounds(); }

    // The enabled rigid body on this object or the nearest parent that has one; null if none.
    RigidBody* AttachedRigidBody() const;

    // Registration follows the component's life: a disabled collider or one on an inactive
    // object never takes part in a step.
    void OnEnable() final;
    void OnDisable() final;
    bool IsRegistered() const { return physics_ != nullptr; }

protected:
    Collider() = default;
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void Unregister();

    bool is_trigger_ = false;
    PhysicsWorld* physics_ = nullptr;  // set while registered
    std::uint32_t slot_ = 0;           // index in the physics world's table while registered
    std::uint64_t shape_stamp_ = 0;
};

}  // namespace platform
