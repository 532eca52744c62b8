#include "ui/hints/CTouchDragIndicator.h"

#include <iterator>
#include <span>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "ui/anim/Easing.h"

using platform::Clamp01;
using platform::Lerp;
using platform::Vec3;

namespace {
constexpr float ReleasePauseSec = 0.2f;
}

void CTouchDragIndicator::ReadFields(platform::FieldReader& f) {
    f.Read("StartPosition", StartPosition);
    f.Read("TapPosition", TapPosition);
    f.Read("DragPosition", DragPosition);
    f.Read("EndPosition", EndPosition);
    f.Read("EnterDuration", EnterDuration);
    f.Read("HoldDuration", HoldDuration);
    f.Read("DragDuration", DragDuration);
    f.Read("ExitDuration", ExitDuration);
    f.Read("WaitDuration", WaitDuration);
}

void CTouchDragIndicator::Awake() {
    HandParticleSystem = GetComponent<platform::ParticleSystem>();
    if (!HandParticleSystem) {
        platform::Log::Error("CTouchDragIndicator on '" + Name() + "' has no particle system!");
    }
    const std::pair<const platform::Ref<platform::Transform>*, const char*> points[] = {
        {&StartPosition, "StartPosition"},
        {&TapPosition, "TapPosition"},
        {&DragPosition, "DragPosition"},
        {&EndPosition, "EndPosition"}};
    for (const auto& [point, field] : points) {
        if (!*point) platform::Log::Error(std::string(field) + " is not assigned!");
    }
}

void CTouchDragIndicator::Start() {
    platform::ParticleSystem* system = HandParticleSystem.Get();
    if (!system) return;
    const float cycle = EnterDuration + HoldDuration + DragDuration + ExitDuration;
    system->SetStartLifetime(cycle + 2.0f * ScaleDuration + 1.0f);
    system->SetDuration(WaitDuration + cycle + 2.0f * ScaleDuration);
    StartSize = system->StartSize();
    ScaleSize = StartSize * ScaleSize;
    platform::Log::Info("CTouchDragIndicator start size: " + std::to_string(StartSize));
}

void CTouchDragIndicator::LateUpdate() {
    const platform::ParticleSystem* system = HandParticleSystem.Get();
    if (!system || !system->IsPlaying()) return;
    const bool has_hand = system->ParticleCount() > 0;
    if (has_hand && !IsPlaying) {
        IsPlaying = true;
        StopRoutine(Cycle);  // a cycle whose hand went early
        Cycle = StartRoutine(TouchDragCycleCr());
        platform::Log::Info("CTouchDragIndicator: Started");
    } else if (!has_hand && IsPlaying) {
        IsPlaying = false;
        platform::Log::Info("CTouchDragIndicator: Stopped");
    }
}

bool CTouchDragIndicator::ReadHand(platform::Particle& hand) const {
    const platform::ParticleSystem* system = HandParticleSystem.Get();
    return system && system->GetParticles(std::span(&hand, 1)) == 1;
}

// The hand goes only where the cycle puts it: it does not drift between steps.
void CTouchDragIndicator::WriteHand(const platform::Particle& hand) {
    platform::Particle still = hand;
    still.Velocity = Vec3(0.0f);
    if (platform::ParticleSystem* system = HandParticleSystem.Get()) {
        system->SetParticles(std::span(&still, 1));
    }
}

Vec3 CTouchDragIndicator::PointOf(const platform::Ref<platform::Transform>& point) const {
    const Vec3 world = point ? point->Position() : GetTransform().Position();
    const platform::ParticleSystem* system = HandParticleSystem.Get();
    return system ? system->SimulationPoint(world) : world;
}

// The cycle's phases, each shaping the hand by its time, from where its points are now. No
// phase sets an exact end value, so the time is clamped before easing: past 1 the curves come
// back below their end, and the hand would stop short of each point. A hand that is gone ends
// the cycle.
platform::Routine CTouchDragIndicator::TouchDragCycleCr() {
    const PhaseShape phases[] = {
        &CTouchDragIndicator::SlideInShape, &CTouchDragIndicator::PressShape,   nullptr,
        &CTouchDragIndicator::DragShape,    &CTouchDragIndicator::ReleaseShape, nullptr,
        &CTouchDragIndicator::SlideOutShape};
    const float durations[] = {EnterDuration, ScaleDuration,   HoldDuration, DragDuration,
                               ScaleDuration, ReleasePauseSec, ExitDuration};
    for (std::size_t i = 0; i < std::size(phases); ++i) {
        if (phases[i]) {
            co_await PhaseCr(durations[i], phases[i]);
            if (HandLost) co_return;
        } else {
            co_await platform::Seconds(durations[i]);  // the hold, and the pause after the release
        }
    }
    platform::Particle hand;
    if (!ReadHand(hand)) co_return;
    hand.RemainingLifetime = 0.0f;  // which ends the particle
    WriteHand(hand);
}

// Steps of the frame time until `duration` has passed: each reads the hand back, shapes it by
// the phase's time (clamped to 1) and writes it again, then waits a frame.
platform::Routine CTouchDragIndicator::PhaseCr(float duration, PhaseShape shape) {
    platform::Particle hand;
    for (float t = 0.0f; t < duration;) {
        HandLost = !ReadHand(hand);
        if (HandLost) co_return;
        t += Time().DeltaTime();
        (this->*shape)(Clamp01(t / duration), hand);
        WriteHand(hand);
        co_await platform::NextFrame();
    }
}

void CTouchDragIndicator::SlideInShape(float u, platform::Particle& hand) const {
    const float e = Easing::InOutCubic(u);
    hand.Position = Lerp(PointOf(StartPosition), PointOf(TapPosition), e);
    hand.StartSize = StartSize * e;
}

void CTouchDragIndicator::PressShape(float u, platform::Particle& hand) const {
    hand.StartSize = Lerp(StartSize, ScaleSize, Easing::InCubic(u));
}

void CTouchDragIndicator::DragShape(float u, platform::Particle& hand) const {
    hand.Position = Lerp(PointOf(TapPosition), PointOf(DragPosition), Easing::InOutCubic(u));
}

void CTouchDragIndicator::ReleaseShape(float u, platform::Particle& hand) const {
    hand.StartSize = Lerp(ScaleSize, StartSize, Easing::InOutCubic(u));
}

void CTouchDragIndicator::SlideOutShape(float u, platform::Particle& hand) const {
    const float e = Easing::InCubic(u);
    hand.Position = Lerp(PointOf(DragPosition), PointOf(EndPosition), e);
    hand.StartSize = StartSize * (1.0f - e);
}
