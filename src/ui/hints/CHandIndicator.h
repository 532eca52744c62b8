#pragma once
// Keeps a particle hand the same size on the screen: its particle system's start size is
// 0.15 times the distance to the main camera, at creation and every frame.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ParticleSystem;
}

class CHandIndicator : public platform::Component {
public:
    static constexpr float SizePerMeter = 0.15f;

    void Awake() override;
    void Update() override;

private:
    void KeepScreenSize();

    platform::Ref<platform::ParticleSystem> HandParticleSystem;
};
