#pragma once
// Small builders for the physics tests: boxes with or without bodies, a trigger journal, and
// a way to run the world until physics steps have happened.
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"

namespace physicstest {

using namespace platform;

enum class Body { None, Kinematic, Dynamic };

// Writes "receiver<other" for every trigger entry its object hears about.
struct TriggerJournal : Component {
    explicit TriggerJournal(std::vector<std::string>& journal) : Journal(&journal) {}
    void OnTriggerEnter(Collider& other) override {
        Journal->push_back(Name() + "<" + other.Name());
    }
    std::vector<std::string>* Journal;
};

inline SceneObject& AddBox(World& world, const std::string& name, const Vec3& position,
                           const Vec3& size, bool is_trigger, Body body,
                           SceneObject* parent = nullptr) {
    SceneObject& o = world.CreateObject(name, parent);
    o.GetTransform().SetPosition(position);
    o.AddComponent<BoxCollider>(Vec3(0.0f), size, is_trigger);
    if (body != Body::None) o.AddComponent<RigidBody>().SetKinematic(body == Body::Kinematic);
    return o;
}

// Three frames of 1/60 s hold at least two physics steps.
inline void Settle(World& world, int frames = 3) {
    for (int i = 0; i < frames; ++i) world.Frame();
}

}  // namespace physicstest
