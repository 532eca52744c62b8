/*
 * Clones a trail template under the main camera and makes the copy's particle system simulate in
 * the camera's space. Everything that can be missing is checked before `trail` is overwritten, so
 * after a failure the caller still holds its template.
 */
#include "ui/hints/CCameraTrail.h"

#include <string>

#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

platform::ParticleSystem* CCameraTrail::MakeUnderMainCamera(
    platform::World& world, platform::Ref<platform::SceneObject>& trail, const char* owner) {
    const platform::SceneObject* source = trail.Get();
    platform::Camera* camera = platform::Camera::Main(world);
    if (!source || !camera) {
        platform::Log::Error(!source ? std::string("DragParticles is not assigned!")
                                     : std::string(owner) + ": no main camera to carry the trail");
        return nullptr;
    }
    platform::SceneObject* copy = world.Clone(*source, &camera->GetSceneObject());
    platform::ParticleSystem* system =
        copy ? copy->GetComponentInChildren<platform::ParticleSystem>(true) : nullptr;
    if (!system) {
        platform::Log::Error(std::string(owner) + ": DragParticles has no particle system");
        // Without this, a copy that has no system to drive would stay parented to the camera.
        if (copy) world.Destroy(*copy);
        return nullptr;
    }
    platform::Transform& eye = camera->GetTransform();
    copy->GetTransform().SetPositionAndRotation(eye.Position(), eye.Rotation());
    copy->SetActive(true);
    system->SetSimulationSpace(platform::SimulationSpace::Custom);
    system->SetCustomSimulationSpace(&eye);
    // From here on the caller's reference names the copy; CTouchDragUI::OnDestroy relies on this
    // to destroy the copy and not the template.
    trail = copy;
    return system;
}
