#pragma once
// The tap-and-drag hint played in the world by the single particle of its own particle system:
// the particle slides in from StartPosition to TapPosition, shrinks as it presses, holds, drags
// to DragPosition, grows back, and slides out to EndPosition shrinking to nothing, then ends.
// The system's own emission paces the cycles: whenever it holds a live particle and no cycle
// runs, a cycle starts on that particle (the system's lifetime and duration are set to fit).
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ParticleSystem;
struct Particle;
}  // namespace platform

class CTouchDragIndicator : public platform::Component {
public:
    // --- per scene ---
    platform::Ref<platform::Transform> StartPosition;
    platform::Ref<platform::Transform> TapPosition;
    platform::Ref<platform::Transform> DragPosition;
    platform::Ref<platform::Transform> EndPosition;
    float EnterDuration = 1.0f;
    float HoldDuration = 0.5f;
    float DragDuration = 1.0f;
    float ExitDuration = 0.5f;
    float WaitDuration = 1.0f;

    bool GetIsPlaying() const { return IsPlaying; }
    float GetStartSize() const { return StartSize; }
    // The absolute pressed size once the first frame began.
    float GetScaleSize() const { return ScaleSize; }

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    // One step of a phase: shapes the hand by the phase's time over its duration.
    using PhaseShape = void (CTouchDragIndicator::*)(float u, platform::Particle& hand) const;

    platform::Routine TouchDragCycleCr();
    platform::Routine PhaseCr(float duration, PhaseShape shape);
    void SlideInShape(float u, platform::Particle& hand) const;
    void PressShape(float u, platform::Particle& hand) const;
    void DragShape(float u, platform::Particle& hand) const;
    void ReleaseShape(float u, platform::Particle& hand) const;
    void SlideOutShape(float u, platform::Particle& hand) const;
    // The hand particle as it is now; false when the system holds none.
    bool ReadHand(platform::Particle& hand) const;
    void WriteHand(const platform::Particle& hand);
    platform::Vec3 PointOf(const platform::Ref<platform::Transform>& point) const;

    platform::Ref<platform::ParticleSystem> HandParticleSystem;
    float ScaleDuration = 0.3f;
    float ScaleSize = 0.7f;  // relative until the first frame, then absolute
    bool IsPlaying = false;
    float StartSize = 1.0f;
    platform::RoutineHandle Cycle;
    bool HandLost = false;  // the last phase found no particle
};
