#pragma once
// The tap-and-drag hint on the overlay UI: a hand slides in from below the screen, presses,
// holds (with a growing ring and a radial fill when TapAndHold), drags to the drag point (and
// on to each extra drag point in turn), lets go and slides out, then waits and starts again
// for as long as its object is active. Its points are viewport points ((0, 0) bottom-left,
// (1, 1) top-right); SetDragPositions aims it at two world positions instead. Stop() lets the
// current cycle end and then hides the hint. With DragParticleEffect a particle trail, made
// from the DragParticles template under the main camera, follows the hand while it drags.
#include <vector>

#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace platform

class CTouchDragUI : public platform::Component {
public:
    // The single instance; the last one created wins.
    static inline platform::Ref<CTouchDragUI> Instance;

    // --- per scene: viewport points ---
    platform::Vec2 StartPosition{0.7f, -0.3f};
    platform::Vec2 TouchPosition{0.5f, 0.4f};
    platform::Vec2 DragPosition{0.5f, 0.6f};
    // Points the hand drags on to after DragPosition, each over its entry of DragDurations.
    std::vector<platform::Vec2> DragPositions;
    platform::Vec2 EndPosition{0.7f, -0.4f};

    // --- per scene: the hand and its hold gauge ---
    platform::Ref<platform::RectTransform> TouchDragTransform;
    platform::Ref<platform::RectTransform> GrowTransform;
    platform::Ref<platform::Image> FillImage;
    bool TapAndHold = false;

    // --- per scene: timing (seconds) ---
    float EnterDuration = 1.0f;
    float HoldDuration = 0.5f;
    float DragDuration = 1.0f;
    std::vector<float> DragDurations;
    float ReleaseDuration = 0.2f;
    float ExitDuration = 0.5f;
    float WaitDuration = 1.0f;
    float ScaleDuration = 0.3f;
    float TouchScale = 0.7f;
    // Set at creation; the press and release scaling and ReleaseDuration are not counted.
    float TotalAnimationTime = 0.0f;

    // --- per scene: the trail ---
    bool DragParticleEffect = false;
    platform::Ref<platform::SceneObject> DragParticles;  // the template, then the live copy

    // Shows the hint, which starts its cycle.
    void Play();
    // The current cycle finishes, then the hint hides itself.
    void Stop();
    // The hand presses at the screen point of `tap_pos_world_space`, drags to that of
    // `drag_end_pos_world_space` and leaves from there.
    void SetDragPositions(platform::Vec3 tap_pos_world_space,
                          platform::Vec3 drag_end_pos_world_space);

    bool GetIsDragging() const { return IsDragging; }
    bool GetIsStopping() const { return IsStopping; }
    // The four points in screen pixels as of the last frame.
    platform::Vec2 GetStartPositionScreen() const { return StartPositionScreen; }
    platform::Vec2 GetTouchPositionScreen() const { return TouchPositionScreen; }
    platform::Vec2 GetDragPositionScreen() const { return DragPositionScreen; }
    platform::Vec2 GetEndPositionScreen() const { return EndPositionScreen; }

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    // One step of a phase, given the phase's time over its duration.
    using PhaseStep = void (CTouchDragUI::*)(float u);

    platform::Routine PlayTouchDragCr();
    platform::Routine TouchDragCycleCr();
    platform::Routine PhaseCr(float duration, PhaseStep step);
    void SlideInStep(float u);
    void PressStep(float u);
    void StartHoldGauge();
    void HoldStep(float u);
    void DragStep(float u);
    void ExtraDragStep(float u);
    void ReleaseStep(float u);
    void SlideOutStep(float u);
    platform::Vec2 ReleasePositionScreen();
    void RecomputeScreenPoints();
    void FollowWithTrail();
    platform::Vec2 Screen(const platform::Vec2& viewport);
    float ExtraDragDuration(std::size_t index) const;
    void PlaceHand(const platform::Vec2& screen);
    void ScaleHand(const platform::Vec3& scale);
    void ShowHoldGauge(bool shown);

    platform::Vec2 StartPositionScreen{0.0f};
    platform::Vec2 TouchPositionScreen{0.0f};
    platform::Vec2 DragPositionScreen{0.0f};
    platform::Vec2 EndPositionScreen{0.0f};
    platform::Vec3 StartSize{1.0f};
    platform::Vec3 TouchSize{1.0f};
    platform::RoutineHandle PlayTouchDrag;
    bool IsDragging = false;
    bool IsStopping = false;
    // The extra drag point the hand glides from and to.
    platform::Vec2 ExtraDragFrom{0.0f};
    platform::Vec2 ExtraDragTo{0.0f};
    platform::Ref<platform::ParticleSystem> DragParticleSystem;
};
