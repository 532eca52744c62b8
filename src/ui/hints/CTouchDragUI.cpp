/*
 * Plays a looping tap-and-drag hint by moving and scaling a UI hand. OnEnable starts a routine
 * that repeats TouchDragCycleCr, which runs the phases in order through PhaseCr, each with its own
 * step method. Positions are kept as viewport points and turned into screen points again every
 * frame in LateUpdate, so the steps read fresh targets. IsDragging links the cycle to the particle
 * trail, which LateUpdate moves along with the hand, and IsStopping carries a request from Stop to
 * the end of the cycle.
 */
#include "ui/hints/CTouchDragUI.h"

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/anim/Easing.h"
#include "ui/hints/CCameraTrail.h"
#include "ui/hints/CScreenPoints.h"

using platform::Clamp01;
using platform::Vec2;
using platform::Vec3;

namespace {
// Does not clamp t; the step methods clamp the eased value before passing it in.
Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
// Blends x and y only and keeps the z of `a`, so the hand's depth scale does not change during a
// press or release.
Vec3 LerpXY(const Vec3& a, const Vec3& b, float t) {
    return Vec3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z);
}
void LogNotAssigned(const char* field) {
    platform::Log::Error(std::string(field) + " is not assigned!");
}
}  // namespace

void CTouchDragUI::ReadFields(platform::FieldReader& f) {
    f.Read("StartPosition", StartPosition);
    f.Read("TouchPosition", TouchPosition);
    f.Read("DragPosition", DragPosition);
    f.ReadArray("DragPositions", [this](platform::FieldReader& entry, std::size_t index) {
        // Grows the list to fit the entry's index, so entries that already exist keep their
        // values.
        if (DragPositions.size() <= index) DragPositions.resize(index + 1);
        entry.Read("Position", DragPositions[index]);
    });
    f.Read("EndPosition", EndPosition);
    f.Read("TouchDragTransform", TouchDragTransform);
    f.Read("GrowTransform", GrowTransform);
    f.Read("FillImage", FillImage);
    f.Read("TapAndHold", TapAndHold);
    f.Read("EnterDuration", EnterDuration);
    f.Read("HoldDuration", HoldDuration);
    f.Read("DragDuration", DragDuration);
    f.Read("DragDurations", DragDurations);
    f.Read("ReleaseDuration", ReleaseDuration);
    f.Read("ExitDuration", ExitDuration);
    f.Read("WaitDuration", WaitDuration);
    f.Read("ScaleDuration", ScaleDuration);
    f.Read("TouchScale", TouchScale);
    f.Read("DragParticleEffect", DragParticleEffect);
    f.Read("DragParticles", DragParticles);
}

void CTouchDragUI::Awake() {
    Instance = this;
    if (platform::RectTransform* hand = TouchDragTransform.Get()) {
        // The scale has to be read before the first cycle runs, because the cycle begins by
        // setting it to 0.
        StartSize = hand->LocalScale();
    } else {
        LogNotAssigned("TouchDragTransform");
    }
    TouchSize = StartSize * TouchScale;
    TotalAnimationTime = EnterDuration + HoldDuration + DragDuration + ExitDuration + WaitDuration;
    if (DragDurations.size() < DragPositions.size()) {
        platform::Log::Error(
            "CTouchDragUI: DragDurations has fewer entries than DragPositions; the extra drag "
            "points without one take DragDuration");
    }
    if (TapAndHold && !GrowTransform) LogNotAssigned("GrowTransform");
    if (TapAndHold && !FillImage) LogNotAssigned("FillImage");
}

void CTouchDragUI::Start() {
    if (!DragParticleEffect) return;
    DragParticleSystem =
        CCameraTrail::MakeUnderMainCamera(GetWorld(), DragParticles, "CTouchDragUI");
    if (platform::ParticleSystem* trail = DragParticleSystem.Get()) {
        // The drag may already have begun by now, in which case the trail is left for
        // FollowWithTrail to handle.
        if (!IsDragging) trail->Stop();
    } else {
        // Switched off so that LateUpdate does not go on trying to move a trail that was not made.
        DragParticleEffect = false;
    }
}

void CTouchDragUI::OnEnable() {
    IsDragging = false;
    // The cycle places the hand from these points at its very start, so they must be ready before
    // the routine is started and cannot wait for LateUpdate.
    RecomputeScreenPoints();
    PlayTouchDrag = StartRoutine(PlayTouchDragCr());
}

void CTouchDragUI::OnDisable() {
    IsDragging = false;
    // Hidden now, the stop it asked for is done: the next showing plays on.
    IsStopping = false;
    StopRoutine(PlayTouchDrag);
    // The trail lives under the camera, where no deactivation of the hint reaches it.
    if (platform::ParticleSystem* trail = DragParticleSystem.Get()) trail->Stop();
}

// The trail's copy is the hint's own; it goes with the hint.
void CTouchDragUI::OnDestroy() {
    platform::SceneObject* copy = DragParticles.Get();
    // DragParticleSystem is set only when the copy was made. Without it DragParticles may still be
    // the scene's template, which must not be destroyed.
    if (DragParticleSystem && copy) GetWorld().Destroy(*copy);
}

// On a hidden hint the activation leads to OnEnable and a new cycle; on one already showing, this
// only withdraws a pending stop and the cycle goes on undisturbed.
void CTouchDragUI::Play() {
    IsStopping = false;  // a Play after a Stop keeps the hint
    GetSceneObject().SetActive(true);
}

// Only leaves a request: the hand finishes its cycle, and TouchDragCycleCr then hides the object.
void CTouchDragUI::Stop() { IsStopping = true; }

// Aims the hint at two world points, stored as the viewport points they have now, so the hint does
// not follow later camera movement. Both are converted before either is stored, so a missing
// camera leaves the old aim whole. The end point equals the drag point, so with no extra drag
// points the hand shrinks away on the spot.
void CTouchDragUI::SetDragPositions(Vec3 tap_pos_world_space, Vec3 drag_end_pos_world_space) {
    const auto tap = CScreenPoints::WorldToViewport(GetWorld(), tap_pos_world_space);
    const auto drag_end = CScreenPoints::WorldToViewport(GetWorld(), drag_end_pos_world_space);
    if (!tap || !drag_end) {
        platform::Log::Error("CTouchDragUI: no main camera to aim the hint with");
        return;
    }
    TouchPosition = *tap;
    DragPosition = *drag_end;
    EndPosition = *drag_end;
}

void CTouchDragUI::LateUpdate() {
    RecomputeScreenPoints();
    if (DragParticleEffect) FollowWithTrail();
}

void CTouchDragUI::RecomputeScreenPoints() {
    StartPositionScreen = Screen(StartPosition);
    TouchPositionScreen = Screen(TouchPosition);
    DragPositionScreen = Screen(DragPosition);
    EndPositionScreen = Screen(EndPosition);
}

void CTouchDragUI::FollowWithTrail() {
    platform::ParticleSystem* trail = DragParticleSystem.Get();
    if (!trail) return;
    // The emitting checks here and below keep Stop and Play to the frames where the state has to
    // change.
    if (!IsDragging) {
        if (trail->IsEmitting()) trail->Stop();
        return;
    }
    const platform::RectTransform* hand = TouchDragTransform.Get();
    // PlaceHand writes screen coordinates as the hand's position, so they can be read back here as
    // a screen point.
    const Vec2 at = hand ? Vec2(hand->GetTransform().Position()) : TouchPositionScreen;
    // The trail is moved before it is played, so that it starts under the hand and not where the
    // last drag ended.
    if (const auto point = CScreenPoints::ScreenToWorld(GetWorld(), at, CCameraTrail::Depth)) {
        trail->GetTransform().SetPosition(*point);
    }
    if (!trail->IsEmitting()) trail->Play();
}

Vec2 CTouchDragUI::Screen(const Vec2& viewport) {
    return CScreenPoints::ViewportToScreen(GetWorld(), viewport);
}

float CTouchDragUI::ExtraDragDuration(std::size_t index) const {
    // With durations {0.4} and two extra points, the first takes 0.4 s and the second takes
    // DragDuration.
    return index < DragDurations.size() ? DragDurations[index] : DragDuration;
}

void CTouchDragUI::PlaceHand(const Vec2& screen) {
    // A missing hand is skipped, so the cycle keeps its timing and its other effects.
    if (platform::RectTransform* hand = TouchDragTransform.Get()) {
        hand->GetTransform().SetPosition(Vec3(screen, 0.0f));
    }
}

void CTouchDragUI::ScaleHand(const Vec3& scale) {
    if (platform::RectTransform* hand = TouchDragTransform.Get()) hand->SetLocalScale(scale);
}

void CTouchDragUI::ShowHoldGauge(bool shown) {
    if (platform::RectTransform* ring = GrowTransform.Get())
        ring->GetSceneObject().SetActive(shown);
    if (platform::Image* fill = FillImage.Get()) fill->GetSceneObject().SetActive(shown);
}

// Has no end of its own; OnDisable stops it through the PlayTouchDrag handle.
platform::Routine CTouchDragUI::PlayTouchDragCr() {
    for (;;) {
        co_await TouchDragCycleCr();
        co_await platform::Seconds(WaitDuration);
    }
}

// Every phase restarts its time at 0 and ends its steps by waiting one frame; the eased
// positions are clamped, the sizes of the slide in and out are not, and each phase ends on its
// exact values.
platform::Routine CTouchDragUI::TouchDragCycleCr() {
    PlaceHand(StartPositionScreen);
    ScaleHand(Vec3(0.0f));
    co_await PhaseCr(EnterDuration, &CTouchDragUI::SlideInStep);
    // The last step's u can pass 1, where InOutCubic falls back (0.864 at 1.2), so the exact point
    // and size are set here.
    PlaceHand(TouchPositionScreen);
    ScaleHand(StartSize);
    co_await PhaseCr(ScaleDuration, &CTouchDragUI::PressStep);
    ScaleHand(TouchSize);
    if (TapAndHold) StartHoldGauge();
    co_await PhaseCr(HoldDuration, &CTouchDragUI::HoldStep);
    if (TapAndHold) ShowHoldGauge(false);

    // Stays true across the main drag and all the extra points, so the trail is one unbroken line;
    // LateUpdate reads it to play or stop the trail.
    IsDragging = true;
    co_await PhaseCr(DragDuration, &CTouchDragUI::DragStep);
    PlaceHand(DragPositionScreen);
    // On to each extra point in turn, over its duration; one with no time is reached at once.
    ExtraDragFrom = DragPosition;
    for (std::size_t i = 0; i < DragPositions.size(); ++i) {
        // The ends of the segment go through members because a phase step receives nothing but its
        // time.
        ExtraDragTo = DragPositions[i];
        co_await PhaseCr(ExtraDragDuration(i), &CTouchDragUI::ExtraDragStep);
        PlaceHand(Screen(ExtraDragTo));
        ExtraDragFrom = ExtraDragTo;
    }
    IsDragging = false;

    co_await PhaseCr(ScaleDuration, &CTouchDragUI::ReleaseStep);
    ScaleHand(StartSize);
    co_await platform::Seconds(ReleaseDuration);
    co_await PhaseCr(ExitDuration, &CTouchDragUI::SlideOutStep);
    PlaceHand(EndPositionScreen);
    ScaleHand(Vec3(0.0f));
    // This is the only place the request is acted on, so a Stop made during the WaitDuration pause
    // lets one more full cycle play first.
    if (IsStopping) {
        IsStopping = false;
        GetSceneObject().SetActive(false);
    }
}

// Steps of the frame time until `duration` has passed, each given the phase's time over its
// duration (past 1 at the last step) and each followed by a frame's wait.
platform::Routine CTouchDragUI::PhaseCr(float duration, PhaseStep step) {
    // With a duration of 0.1 and frames of 0.04 the steps get 0.4, 0.8 and 1.2. A duration of 0 or
    // less runs no step and waits no frame, so the division is never by zero.
    for (float t = 0.0f; t < duration;) {
        t += Time().DeltaTime();
        (this->*step)(t / duration);
        co_await platform::NextFrame();
    }
}

void CTouchDragUI::SlideInStep(float u) {
    const float e = Easing::InOutCubic(u);
    PlaceHand(Lerp(StartPositionScreen, TouchPositionScreen, Clamp01(e)));
    ScaleHand(StartSize * e);
}

void CTouchDragUI::PressStep(float u) {
    PlaceHand(TouchPositionScreen);
    // InCubic goes above 1 when u does, and the clamp then holds the size at TouchSize.
    ScaleHand(LerpXY(StartSize, TouchSize, Clamp01(Easing::InCubic(u))));
}

void CTouchDragUI::StartHoldGauge() {
    // Shrunk to nothing before it is shown, so the ring does not appear at the full size the
    // previous hold left.
    if (platform::RectTransform* ring = GrowTransform.Get()) ring->SetLocalScale(Vec3(0.0f));
    ShowHoldGauge(true);
    if (platform::Image* fill = FillImage.Get()) fill->SetFillAmount(0.0f);
}

void CTouchDragUI::HoldStep(float u) {
    // Set on each step although the hand is at rest, so that it follows a new touch point or
    // screen size.
    PlaceHand(TouchPositionScreen);
    if (!TapAndHold) return;
    if (platform::RectTransform* ring = GrowTransform.Get()) ring->SetLocalScale(Vec3(u));
    if (platform::Image* fill = FillImage.Get()) fill->SetFillAmount(u);
}

void CTouchDragUI::DragStep(float u) {
    // Converted again here, so a drag point changed since the last LateUpdate counts in this step
    // already.
    DragPositionScreen = Screen(DragPosition);
    PlaceHand(Lerp(TouchPositionScreen, DragPositionScreen, Clamp01(Easing::InOutCubic(u))));
}

void CTouchDragUI::ExtraDragStep(float u) {
    // Both ends are kept as viewport points and converted on each step, so a resized screen moves
    // the whole segment.
    PlaceHand(Lerp(Screen(ExtraDragFrom), Screen(ExtraDragTo), Clamp01(Easing::InOutCubic(u))));
}

// The place where the drag really ended: the last extra point if there are any, otherwise
// DragPosition. The release and the slide out both start from it.
Vec2 CTouchDragUI::ReleasePositionScreen() {
    return Screen(DragPositions.empty() ? DragPosition : DragPositions.back());
}

void CTouchDragUI::ReleaseStep(float u) {
    PlaceHand(ReleasePositionScreen());
    ScaleHand(LerpXY(TouchSize, StartSize, Clamp01(Easing::InOutCubic(u))));
}

void CTouchDragUI::SlideOutStep(float u) {
    // One eased value drives both position and size: at u = 0.5 it is 0.125, so the hand is an
    // eighth of the way out and still at seven eighths of its size.
    const float e = Easing::InCubic(u);
    PlaceHand(Lerp(ReleasePositionScreen(), EndPositionScreen, Clamp01(e)));
    ScaleHand(StartSize * (1.0f - e));
}
