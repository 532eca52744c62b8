/*
 * Adds a turn of rate times frame time each frame, so 0.05 s at 40 degrees per second gives 2
 * degrees.
 */
#include "main/gallery/Turntable.h"

#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void Turntable::Update() {
    platform::Transform& transform = GetSceneObject().GetTransform();
    const float degrees = DegreesPerSecond * Time().DeltaTime();
    transform.SetLocalRotation(platform::QuatFromEulerDeg(0.0f, degrees, 0.0f) *
                               transform.LocalRotation());
}
