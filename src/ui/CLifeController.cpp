/*
 * Runs a timed life for its scene object. Start starts the timer; Update reads it, scales the
 * object while time remains, and hands over to EndOfLife once LifeTimeSec is reached. The
 * finished_ flag makes later updates return at once, so the end runs a single time.
 */
#include "ui/CLifeController.h"

#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CPoolUtil.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

void CLifeController::ReadFields(platform::FieldReader& fields) {
    fields.Read("DestroyObjectWhenFinished", DestroyObjectWhenFinished);
    fields.Read("LifeTimeSec", LifeTimeSec);
    fields.Read("ScaleTimeSec", ScaleTimeSec);
    fields.Read("StartScale", StartScale);
    fields.Read("EndScale", EndScale);
    fields.Read("UseObjectPoolingSystem", UseObjectPoolingSystem);
}

void CLifeController::Start() { Timer.Tick(); }

void CLifeController::Update() {
    if (finished_) return;
    const float t = Timer.Tock();
    if (t >= LifeTimeSec) {
        EndOfLife();
        return;
    }
    if (ScaleTimeSec > 0.0f) {
        // With ScaleTimeSec at 2, a reading of 0.5 gives a share of 0.25; readings past 2 are
        // clamped to 1 and hold EndScale.
        const float share = platform::Clamp01(t / ScaleTimeSec);
        GetTransform().SetLocalScale(platform::Lerp(StartScale, EndScale, share));
    }
}

void CLifeController::EndOfLife() {
    finished_ = true;
    platform::SceneObject& object = GetSceneObject();
    // The notifier runs before the object is destroyed or returned to the pool, so it receives the
    // object still in place.
    if (LifeTimeNotifier) LifeTimeNotifier(object);
    if (DestroyObjectWhenFinished) {
        if (UseObjectPoolingSystem) {
            CPoolUtil::ReturnObject(CObjectPoolingSystem::Instance, &object, false);
        } else {
            GetWorld().Destroy(object);
        }
        return;
    }
    // A life shorter than ScaleTimeSec ends partway through the scaling, so the surviving object
    // is set to its final scale here.
    if (ScaleTimeSec > 0.0f) GetTransform().SetLocalScale(EndScale);
    GetWorld().Destroy(*this);
}
