/*
 * Shows a hand, a fist or a tapping finger at the pointer, with an optional one-particle trail
 * while dragging. Other components call Touch or Grab repeatedly for as long as the gesture lasts;
 * each call raises a flag that the next FixedUpdate consumes, and a step that finds neither flag
 * hides the group and ends the drag. A tap runs on its own coroutines and keeps the group visible
 * through IsTap until its ring has finished. Whether the group is already shown decides if Touch
 * or Grab starts an animation.
 */
#include "ui/touch/CTouchGrabIndicator.h"

#include <cmath>
#include <span>

#include "platform/camera/Camera.h"
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "ui/anim/Easing.h"
#include "ui/hints/CCameraTrail.h"
#include "ui/hints/CScreenPoints.h"

using platform::Lerp;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {

template <class T>
void Show(const platform::Ref<T>& part, bool shown) {
    if (T* component = part.Get()) component->GetSceneObject().SetActive(shown);
}

template <class T>
void ScaleTo(const platform::Ref<T>& part, const Vec3& scale) {
    if (T* component = part.Get()) component->GetTransform().SetLocalScale(scale);
}

Vec4 White(float alpha) { return Vec4(1.0f, 1.0f, 1.0f, alpha); }

// The trail's colour as four 8-bit channels, as the particle system stores start colours.
Vec4 EightBitColor(const Vec4& color) {
    // Clamping first keeps each channel within 0 to 255. A channel of 0.25 becomes 63.75, rounds
    // to 64 and comes back as about 0.251.
    return glm::round(glm::clamp(color, Vec4(0.0f), Vec4(1.0f)) * 255.0f) / 255.0f;
}

}  // namespace

void CTouchGrabIndicator::ReadFields(platform::FieldReader& f) {
    f.Read("TouchGrabUI", TouchGrabUI);
    f.Read("FistImage", FistImage);
    f.Read("HandImage", HandImage);
    f.Read("FingerImage", FingerImage);
    f.Read("Finger", Finger);
    f.Read("Ring", Ring);
    f.Read("RingOutline", RingOutline);
    f.Read("RingImage", RingImage);
    f.Read("DragParticleEffect", DragParticleEffect);
    f.Read("DragParticles", DragParticles);
}

void CTouchGrabIndicator::Awake() {
    Instance = this;
    if (!TouchGrabUI) platform::Log::Error("TouchGrabUI is not assigned!");
}

void CTouchGrabIndicator::Start() {
    if (!DragParticleEffect) return;
    platform::ParticleSystem* trail =
        CCameraTrail::MakeUnderMainCamera(GetWorld(), DragParticles, "CTouchGrabIndicator");
    if (!trail) {
        DragParticleEffect = false;
        return;
    }
    DragParticleSystem = trail;
    EmitParameters.StartLifetime = trail->StartLifetime();
    EmitParameters.StartColor = EightBitColor(trail->StartColor());
    EmitParameters.StartSize = trail->StartSize();
}

// The trail's copy lives under the camera but is the visualiser's own; it goes with it.
void CTouchGrabIndicator::OnDestroy() {
    platform::SceneObject* copy = DragParticles.Get();
    if (DragParticleSystem && copy) GetWorld().Destroy(*copy);
}

void CTouchGrabIndicator::Update() {
    if (GetInput().KeyPressedThisFrame(platform::KeyCode::Y)) Tap();
}

// --- what other components report ---

void CTouchGrabIndicator::Touch() {
    platform::Log::Info("TOUCH");
    // A shown group marks a gesture in progress, so repeated calls neither restart the animation
    // nor move the group; FixedUpdate does the moving.
    if (!IsTouch && !HandGroupShown()) {
        ShowHandGroupAt(GetInput().PointerPosition());
        StartRoutine(TouchAnimCr());
    }
    IsDragging = true;
    IsTouch = true;
}

void CTouchGrabIndicator::Grab() {
    if (!IsGrab && !HandGroupShown()) {
        ShowHandGroupAt(GetInput().PointerPosition());
        StartRoutine(GrabAnimCr());
    }
    IsDragging = true;
    IsGrab = true;
}

void CTouchGrabIndicator::Tap() { Tap(GetInput().PointerPosition()); }

void CTouchGrabIndicator::Tap(Vec2 tab_screen_pos) {
    platform::Log::Info("TAP");
    if (IsGrab) return;
    ShowHandGroupAt(tab_screen_pos);
    // The earlier tap's ring would otherwise finish during the new tap, hide the finger and clear
    // IsTap too soon.
    if (IsTap) StopAllRoutines();
    StartRoutine(TapAnimCr());
    IsTap = true;
}

void CTouchGrabIndicator::ShowHandGroupAt(const Vec2& screen) {
    platform::RectTransform* group = TouchGrabUI.Get();
    if (!group) return;
    group->GetTransform().SetPosition(Vec3(screen, 0.0f));
    group->GetSceneObject().SetActive(true);
}

bool CTouchGrabIndicator::HandGroupShown() const {
    const platform::RectTransform* group = TouchGrabUI.Get();
    return group && group->GetSceneObject().ActiveSelf();
}

// --- each physics step ---

void CTouchGrabIndicator::FixedUpdate() {
    if (!IsTouch && !IsGrab) {
        // A tap raises neither flag, so without the IsTap check it would be hidden at the next
        // physics step.
        if (HandGroupShown() && !IsTap) {
            TouchGrabUI->GetSceneObject().SetActive(false);
            IsDragging = false;
        }
    } else if (platform::RectTransform* group = TouchGrabUI.Get()) {
        group->GetTransform().SetPosition(Vec3(GetInput().PointerPosition(), 0.0f));
    }
    // Cleared on every step, so a gesture must be reported again before the next one. A single
    // report moves the group at step 1; with none after it, step 2 hides the group.
    IsTouch = false;
    IsGrab = false;
    if (DragParticleEffect) FollowWithTrail();
}

void CTouchGrabIndicator::FollowWithTrail() {
    platform::ParticleSystem* trail = DragParticleSystem.Get();
    if (!trail) return;
    if (IsDragging) {
        KeepTrailUnderFinger(*trail);
    } else if (trail->ParticleCount() > 0) {
        LetTrailDie(*trail);
    }
}

void CTouchGrabIndicator::KeepTrailUnderFinger(platform::ParticleSystem& trail) {
    // A particle at rest gets a tiny gain, one already moving its real speed. A shift of 0.1 from
    // rest gives a velocity of 0.0001; the same shift on the next step, with a frame time of 0.02
    // s, gives 0.1 / 0.02 = 5 per second.
    const float gain = Particles.Velocity == Vec3(0.0f) ? 0.001f : 1.0f / Time().DeltaTime();
    const Vec2 finger =
        TouchGrabUI ? Vec2(TouchGrabUI->GetTransform().Position()) : GetInput().PointerPosition();
    const auto point = CScreenPoints::ScreenToWorld(GetWorld(), finger, CCameraTrail::Depth);
    const platform::Camera* camera = platform::Camera::Main(GetWorld());
    if (!point || !camera) return;
    ParticlePosition = *point;
    ParticleLocalPosition = camera->GetTransform().InverseTransformPoint(ParticlePosition);
    // The trail is a single particle. Reading it back after the emission fills Particles with its
    // data, which the later writes then send back with a new position and velocity.
    if (trail.ParticleCount() == 0) {
        platform::EmitParams params = EmitParameters;
        params.Position = ParticleLocalPosition;
        trail.Emit(params, 1);
        trail.GetParticles(std::span(&Particles, 1));
    }
    // The velocity needs the old position, so it is worked out before the position is overwritten.
    Particles.Velocity = (ParticleLocalPosition - Particles.Position) * gain;
    Particles.Position = ParticleLocalPosition;
    WriteTrailParticle(trail);
    // Restarts the countdown, so LetTrailDie counts from the last dragged step.
    KillTime = 0.0f;
}

void CTouchGrabIndicator::LetTrailDie(platform::ParticleSystem& trail) {
    // After the release the particle is held still at its last point until the time is up, and
    // only then ended.
    if (KillTime <= TrailKillSec) {
        Particles.Position = ParticleLocalPosition;
        Particles.Velocity = Vec3(0.0f);
        WriteTrailParticle(trail);
        KillTime += Time().FixedDeltaTime();
        return;
    }
    Particles.RemainingLifetime = 0.0f;  // which ends it
    WriteTrailParticle(trail);
}

void CTouchGrabIndicator::WriteTrailParticle(platform::ParticleSystem& trail) {
    trail.SetParticles(std::span(&Particles, 1));
}

// --- the animations: t grows by frame time x rate, unclamped; the end values follow the step
// that reached 1 by a frame ---

// Steps with t growing by frame time x `rate`, each followed by a frame's wait, until a step
// has reached 1; what follows the call sets the end values a frame after that step.
platform::Routine CTouchGrabIndicator::AnimateCr(float rate, AnimationStep step) {
    for (float t = 0.0f;;) {
        // With a rate of 4 and frames of 0.1 s the steps get 0.4, 0.8 and 1.2; then the loop waits
        // one more frame and ends. A step therefore has to accept a t above 1.
        t += Time().DeltaTime() * rate;
        (this->*step)(t);
        co_await platform::NextFrame();
        if (t >= 1.0f) break;
    }
}

platform::Routine CTouchGrabIndicator::TouchAnimCr() {
    Show(HandImage, true);
    Show(FistImage, false);
    Show(FingerImage, false);
    co_await AnimateCr(TouchRate, &CTouchGrabIndicator::TouchStep);
    ScaleTo(HandImage, Vec3(1.0f));
}

void CTouchGrabIndicator::TouchStep(float t) {
    ScaleTo(HandImage, Vec3(1.0f, Lerp(0.6f, 1.0f, Easing::OutCubicSmall(t)), 1.0f));
}

platform::Routine CTouchGrabIndicator::GrabAnimCr() {
    // For this one frame the group shows whichever images the last gesture left on.
    co_await platform::NextFrame();
    Show(HandImage, true);
    Show(FistImage, false);
    Show(FingerImage, false);
    co_await AnimateCr(GrabRate, &CTouchGrabIndicator::GrabStep);
    // The fist takes the squashed hand's place. The hand keeps its last height, which the first
    // step of the next touch or grab animation overwrites.
    Show(HandImage, false);
    Show(FistImage, true);
}

void CTouchGrabIndicator::GrabStep(float t) {
    ScaleTo(HandImage, Vec3(1.0f, Lerp(1.0f, 0.6f, Easing::InOutCubic(t)), 1.0f));
}

// The press, then the release and the ring together from the same frame.
platform::Routine CTouchGrabIndicator::TapAnimCr() {
    Show(HandImage, false);
    Show(FistImage, false);
    Show(Finger, true);  // the ring's end hid it
    Show(FingerImage, true);
    Show(Ring, false);
    if (platform::Image* finger = FingerImage.Get()) finger->SetColor(White(1.0f));
    co_await AnimateCr(TapPressRate, &CTouchGrabIndicator::TapPressStep);
    // Not awaited, so the ring and the release run side by side; awaiting it would hold the
    // release back until the ring had gone.
    StartRoutine(RingAnimCr());
    co_await AnimateCr(TapReleaseRate, &CTouchGrabIndicator::TapReleaseStep);
    ScaleTo(Finger, Vec3(1.0f));
}

void CTouchGrabIndicator::TapPressStep(float t) {
    // Feeding in 1 - t runs the curve of TapReleaseStep backwards, so the press shrinks the finger
    // and the release brings it back.
    ScaleTo(Finger, Vec3(Lerp(0.8f, 1.0f, Easing::OutCubicSmall(1.0f - t))));
}

void CTouchGrabIndicator::TapReleaseStep(float t) {
    ScaleTo(Finger, Vec3(Lerp(0.8f, 1.0f, Easing::OutCubicSmall(t))));
    if (platform::Image* finger = FingerImage.Get()) {
        finger->SetColor(White(1.0f - Easing::InQuintic(t)));
    }
}

platform::Routine CTouchGrabIndicator::RingAnimCr() {
    Show(Ring, true);
    co_await AnimateCr(RingRate, &CTouchGrabIndicator::RingStep);
    Show(Ring, false);
    Show(Finger, false);
    // Ends the tap: from here FixedUpdate may hide the group, and a new tap no longer has to stop
    // running routines.
    IsTap = false;
}

void CTouchGrabIndicator::RingStep(float t) {
    const float s = Easing::OutCubicSmall(t);
    ScaleTo(Ring, Vec3(s));
    if (platform::Outline* outline = RingOutline.Get()) {
        // The outline thins as the ring grows: an s of 0 gives a distance of 3, 0.5 gives 1.5 and
        // 1 gives 0.
        outline->SetEffectDistance(Vec2(3.0f * (1.0f - s)));
    }
    if (platform::Image* ring = RingImage.Get()) ring->SetColor(White(Easing::InCubic(1.0f - t)));
}
