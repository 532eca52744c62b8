#pragma once
// A timed life for a scene object: an optional scale-in over ScaleTimeSec, and at the end of
// LifeTimeSec a notifier call, then the object goes (through the object pool by default) or only
// this component does.
#include <functional>

#include "foundation/CTickTock.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

using LifeTimeNotifierDelegate = std::function<void(platform::SceneObject&)>;

class CLifeController : public platform::Component {
public:
    bool DestroyObjectWhenFinished = true;  // false: only this component goes
    float LifeTimeSec = 0.0f;
    float ScaleTimeSec = -1.0f;  // <= 0: no scaling
    platform::Vec3 StartScale{1.0f};
    platform::Vec3 EndScale{1.0f};
    LifeTimeNotifierDelegate LifeTimeNotifier;  // called once at the end of life
    // The object goes back to the pool's list of objects to destroy later, not outright.
    bool UseObjectPoolingSystem = true;

    void ReadFields(platform::FieldReader& fields) override;
    void Start() override;
    void Update() override;

private:
    void EndOfLife();

    CTickTock Timer;
    bool finished_ = false;
};
