/*
 * Computes the position from the elapsed time until arrival, when Arrive calls the notifier and
 * removes the object or just this component.
 */
#include "ui/rewards/CObjectTransformer.h"

#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CPoolUtil.h"
#include "platform/scene/World.h"

using platform::Vec3;

void CObjectTransformer::Start() { Timer.Tick(); }

void CObjectTransformer::Update() {
    if (arrived_) return;
    const float t = Timer.Tock();
    if (Offset > 0.0f) {
        EndScale = 0.5f;
        EndOffset =
            Offset * Vec3(static_cast<float>(GetWorld().GetScreen().Width) * 1.5f, 0.0f, 0.0f);
        Offset = 0.0f;
    }
    // Tested before the division, so a TravelTimeSec of 0 arrives on the first Update.
    if (t >= TravelTimeSec) {
        Arrive();
        return;
    }
    const float u = t / TravelTimeSec;
    const float share = platform::Clamp01(u);
    // The bend fades out as u nears 1: with Offset 1 on a screen 1920 pixels wide EndOffset is
    // 2880, so at u = 0.5 the object is 720 left of the straight line.
    GetTransform().SetPosition(StartPoint +
                               (EndPoint - (1.0f - u) * EndOffset - StartPoint) * share);
    if (EndScale != 1.0f) {
        GetTransform().SetLocalScale(Vec3(1.0f) + (Vec3(EndScale) - Vec3(1.0f)) * share);
    }
}

void CObjectTransformer::Arrive() {
    arrived_ = true;
    platform::SceneObject& object = GetSceneObject();
    // Called before the removal, so the notifier gets the object before it is destroyed or
    // returned to the pool.
    if (LifeTimeNotifier) LifeTimeNotifier(object);
    if (!DestroyObjectWhenFinished) {
        GetWorld().Destroy(*this);
    } else if (UseObjectPoolingSystem) {
        CPoolUtil::ReturnObject(CObjectPoolingSystem::Instance, &object, false);
    } else {
        GetWorld().Destroy(object);
    }
}
