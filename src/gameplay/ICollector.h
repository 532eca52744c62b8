#pragma once
// Picks up what it touches: the runner, and every suitcase in its stack on the runner's behalf.
namespace platform {
class Collider;
}

class ICollector {
public:
    virtual ~ICollector() = default;
    virtual void Collect(platform::Collider& other) = 0;
};
