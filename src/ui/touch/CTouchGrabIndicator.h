#pragma once
// Draws the player's touches as a hand: an open hand while touching, a closing fist while
// grabbing, a finger with an expanding ring for a tap, and optionally a particle trail that
// follows the finger while it is down. Touch() and Grab() must be reported on every physics
// step while the finger is down (CTouchGrabInput does this from the pointer): a physics step
// without a report hides the hand. The hand group follows the pointer on its own. The Y key taps
// at the pointer, as a developer aid.
#include "platform/core/Math.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Outline;
class RectTransform;
}  // namespace platform

class CTouchGrabIndicator : public platform::Component {
public:
    // The single instance; the last one created wins.
    static inline platform::Ref<CTouchGrabIndicator> Instance;

    static constexpr float TouchRate = 12.0f;
    static constexpr float GrabRate = 10.0f;
    static constexpr float TapPressRate = 8.0f;
    static constexpr float TapReleaseRate = 3.0f;
    static constexpr float RingRate = 2.0f;
    // A lifted finger's trail particle stays pinned this long before it ends.
    static constexpr float TrailKillSec = 0.2f;

    // --- per scene ---
    platform::Ref<platform::RectTransform> TouchGrabUI;  // the hand group, placed at the pointer
    platform::Ref<platform::Image> FistImage;
    platform::Ref<platform::Image> HandImage;
    platform::Ref<platform::Image> FingerImage;
    platform::Ref<platform::RectTransform> Finger;
    platform::Ref<platform::RectTransform> Ring;
    platform::Ref<platform::Outline> RingOutline;
    platform::Ref<platform::Image> RingImage;
    bool DragParticleEffect = false;
    platform::Ref<platform::SceneObject> DragParticles;  // the template, then the live copy

    void Touch();
    void Grab();
    void Tap();
    void Tap(platform::Vec2 tab_screen_pos);

    bool GetIsTouch() const { return IsTouch; }
    bool GetIsGrab() const { return IsGrab; }
    bool GetIsTap() const { return IsTap; }
    bool GetIsDragging() const { return IsDragging; }

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // One step of an animation, given its time t.
    using AnimationStep = void (CTouchGrabIndicator::*)(float t);

    platform::Routine AnimateCr(float rate, AnimationStep step);
    platform::Routine TouchAnimCr();
    void TouchStep(float t);
    platform::Routine GrabAnimCr();
    void GrabStep(float t);
    platform::Routine TapAnimCr();
    void TapPressStep(float t);
    void TapReleaseStep(float t);
    platform::Routine RingAnimCr();
    void RingStep(float t);
    void ShowHandGroupAt(const platform::Vec2& screen);
    bool HandGroupShown() const;
    void FollowWithTrail();
    void KeepTrailUnderFinger(platform::ParticleSystem& trail);
    void LetTrailDie(platform::ParticleSystem& trail);
    void WriteTrailParticle(platform::ParticleSystem& trail);

    bool IsTouch = false;
    bool IsGrab = false;
    bool IsTap = false;
    bool IsDragging = false;
    platform::Ref<platform::ParticleSystem> DragParticleSystem;
    platform::Particle Particles;  // the trail particle, read back and written each step
    platform::Vec3 ParticlePosition{0.0f};
    platform::Vec3 ParticleLocalPosition{0.0f};
    float KillTime = 0.0f;
    platform::EmitParams EmitParameters;
};
