/*
 * Puts a jump phase in front of the base class's travel: Update plays the arc, waits, then moves
 * StartPoint to the landing point and hands later frames to CObjectTransformer::Update.
 */
#include "ui/rewards/CObjectJumpTransformer.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/scene/World.h"

using platform::Vec3;

void CObjectJumpTransformer::Start() {
    CObjectTransformer::Start();
    const platform::Vec2 c = Rng().InsideUnitCircle();
    // StartPoint must be set before Start, because the landing point is measured from it.
    JumpPoint = StartPoint + Vec3(c.x * Radius, c.y * Radius * Ratio, 0.0f);
    JumpHeight = Vec3(0.0f, Rng().Range(JumpHeightMin, JumpHeightMax), 0.0f);
}

void CObjectJumpTransformer::Update() {
    if (JumpOffset > 0.0f) ApplyJumpOffset();
    if (JumpFinished) {
        CObjectTransformer::Update();
        return;
    }
    const float t = Timer.Tock();
    if (t >= JumpDurationSec + MidDelay) {
        // The travel starts from the landing point on the next frame.
        Timer.Tick();
        StartPoint = JumpPoint;
        JumpFinished = true;
        return;
    }
    if (t >= JumpDurationSec) return;  // resting at the landing point
    constexpr float Pi = 3.1415927f;
    const float u = t / JumpDurationSec;
    // At u = 0.5 the object is at the midpoint plus the full JumpHeight, and the sine falls back
    // to 0 toward landing.
    GetTransform().SetPosition(StartPoint + (JumpPoint - StartPoint) * platform::Clamp01(u) +
                               JumpHeight * std::sin(u * Pi));
}

void CObjectJumpTransformer::ApplyJumpOffset() {
    JumpHeight = -JumpHeight;
    const float quarter_screen = static_cast<float>(GetWorld().GetScreen().Width) * 0.25f;
    // On a screen 1920 pixels wide, JumpOffset 1 moves the landing point 480 to the left.
    JumpPoint -= JumpOffset * Vec3(quarter_screen, 0.0f, 0.0f);
    JumpOffset = 0.0f;
}
