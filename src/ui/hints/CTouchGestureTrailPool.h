#pragma once
// The trails of a scripted touch hint: idle ones, ready to follow the finger, and detached ones
// whose particles are still alive. The template's own trail is the first idle one and copies of
// it make up the rest; when every trail is busy, a fresh copy of the template joins the pool,
// so a trail is never handed out twice.
#include <cstddef>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
class SceneObject;
class UiParticleSystem;
class World;
}  // namespace platform

class CTouchGestureTrailPool {
public:
    struct STrail {
        platform::Ref<platform::SceneObject> Object;
        platform::Ref<platform::UiParticleSystem> Effect;  // its first particle effect
        explicit operator bool() const { return static_cast<bool>(Object); }
    };

    // Hides the template and fills the pool with `count` trails: the template's own first, then
    // copies under `parent`, hidden.
    void Fill(platform::World& world, platform::SceneObject* trail_template,
              platform::RectTransform* parent, int count);
    // The last idle trail, taken out of the pool (a fresh copy when none is idle; empty without
    // a template).
    STrail Take(platform::World& world);
    // A trail that left the finger: under the parent again, waiting for its particles to die.
    void Park(STrail trail);
    // Gives back to the pool every parked trail whose particles have all died, or with `forced`
    // every parked trail: stopped, cleared, back at the parent's origin and hidden.
    void RecyclePass(bool forced);

    const std::vector<STrail>& Idle() const { return ParticlePool; }
    const std::vector<STrail>& Pending() const { return ParticlesPending; }

private:
    STrail MakeCopy(platform::World& world);
    static STrail TrailOf(platform::SceneObject& object);

    platform::Ref<platform::SceneObject> Template;
    platform::Ref<platform::RectTransform> Parent;
    std::vector<STrail> ParticlePool;
    std::vector<STrail> ParticlesPending;
};
