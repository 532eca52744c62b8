#pragma once
// Moves its object in a straight line from StartPoint to EndPoint in TravelTimeSec, then calls
// its notifier and removes the object (through the object pool by default) or only itself.
// With Offset > 0 the path bends sideways and the object shrinks to half on the way.
#include "foundation/CTickTock.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "ui/CLifeController.h"

class CObjectTransformer : public platform::Component {
public:
    bool DestroyObjectWhenFinished = true;  // false: only this component goes
    platform::Vec3 StartPoint{0.0f};        // world
    platform::Vec3 EndPoint{0.0f};          // world
    float TravelTimeSec = 0.0f;
    LifeTimeNotifierDelegate LifeTimeNotifier;  // called once at arrival
    bool UseObjectPoolingSystem = true;
    float Offset = 0.0f;

    void Start() override;
    void Update() override;

protected:
    CTickTock Timer;

private:
    void Arrive();

    platform::Vec3 EndOffset{0.0f};
    float EndScale = 1.0f;  // 1: the object keeps its scale
    bool arrived_ = false;
};
