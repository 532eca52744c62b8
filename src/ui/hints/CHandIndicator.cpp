/*
 * Measures the distance from the hand to the main camera, in Awake and again in each Update, and
 * sets the particle system's start size in proportion; without a system or a camera the size stays
 * as it was.
 */
#include "ui/hints/CHandIndicator.h"

#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

void CHandIndicator::Awake() {
    HandParticleSystem = GetComponent<platform::ParticleSystem>();
    if (!HandParticleSystem) {
        platform::Log::Error("CHandIndicator on '" + Name() + "' has no particle system!");
    }
    KeepScreenSize();
}

void CHandIndicator::Update() { KeepScreenSize(); }

void CHandIndicator::KeepScreenSize() {
    platform::ParticleSystem* system = HandParticleSystem.Get();
    const platform::Camera* camera = platform::Camera::Main(GetWorld());
    if (!system || !camera) return;
    const float distance =
        glm::length(GetTransform().Position() - camera->GetTransform().Position());
    // At a distance of 4 the size is 0.15 x 4 = 0.6.
    system->SetStartSize(SizePerMeter * distance);
}
