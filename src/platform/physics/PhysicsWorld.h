#pragma once
// Placeholder until the physics module lands: the world steps it once per physics step.
namespace platform {
class PhysicsWorld {
public:
    void Step(float /*dt*/) {}
};
}  // namespace platform
