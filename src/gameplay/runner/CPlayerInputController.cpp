/*
 * Turns a sideways drag into a lateral offset in metres and writes it into the runner's world
 * position. Awake sets up the pixel scale and the ramp and subscribes to the level's start and end
 * events; Update does nothing outside that span. Within it, ReadInput runs first and leaves a
 * bounded command in FilteredHorizontalCommandMagnitude, which ApplyCommandToRunner then uses in
 * the same frame.
 */
#include "gameplay/runner/CPlayerInputController.h"

#include <algorithm>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "platform/core/Input.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/spline/TrackSplineComponent.h"

using platform::Vec3;

namespace {

constexpr float RightCommandRampRate = 15.0f;
// With the default road, a 500-pixel drag crosses the whole road.
constexpr float DragPixelsAcrossRoad = 500.0f;

}  // namespace

void CPlayerInputController::Awake() {
    // With a 7 m road this is 0.014 m per pixel, so a 100-pixel drag asks for 1.4 m.
    Pix2Distance = RoadWidthMeter / DragPixelsAcrossRoad;
    RightCommandRamp = CRampGeneric();
    RightCommandRamp.SetRampRate(RightCommandRampRate);
    auto* processor = CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    if (!processor) return;
    // The listeners hold a Ref and test it on each call, so an event that comes after this
    // component is gone does nothing.
    const platform::Ref<CPlayerInputController> self(this);
    processor->AddListenerGameStartEvent([self] {
        if (CPlayerInputController* input = self.Get()) input->IsGameStarted = true;
    });
    processor->AddListenerGameEndEvent([self] {
        if (CPlayerInputController* input = self.Get()) input->IsGameEnded = true;
    });
}

void CPlayerInputController::Update() {
    if (!IsGameStarted || IsGameEnded) return;
    ReadInput();
    ApplyCommandToRunner();
}

void CPlayerInputController::ReadInput() {
    const platform::Input& input = GetInput();
    if (input.PointerPressedThisFrame()) {
        const platform::Vec2 pointer = input.PointerPosition();
        MouseClickPosRef = Vec3(pointer.x, pointer.y, 0.0f);
        MouseClicked = true;
        // A new drag adds to the offset already reached; without this the runner would head back
        // to the centre at each touch.
        FilteredHorizontalCommandMagnitudeWhenClick = FilteredHorizontalCommandMagnitude;
    }
    // The ramp advances only during a drag, so on release the command stays where it is.
    if (input.PointerReleasedThisFrame()) {
        MouseClicked = false;
    } else if (MouseClicked) {
        const float drag_px = input.PointerPosition().x - MouseClickPosRef.x;
        RightCommandRamp.SetTargetVal(FilteredHorizontalCommandMagnitudeWhenClick +
                                      drag_px * Pix2Distance);
        const float half_road = RoadWidthMeter / 2.0f;
        // The clamp is on the ramped result, 3.5 m either way by default; the target itself may
        // lie beyond it.
        FilteredHorizontalCommandMagnitude =
            std::clamp(RightCommandRamp.Update(), -half_road, half_road);
    }
}

// Sets the runner's world x so that its offset from the track's nearest centre point is the
// command; the runner's own movement then carries it along the track.
void CPlayerInputController::ApplyCommandToRunner() {
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    const platform::TrackSplineComponent* spline = processor ? processor->Spline.Get() : nullptr;
    if (!spline || !spline->IsInitialised()) return;
    platform::Transform& transform = GetTransform();
    const Vec3 p = transform.Position();
    const Vec3 centre = spline->Spline().Project(p).Point;
    const Vec3 across = platform::WorldRight;
    const auto offset = [&](const Vec3& q) { return glm::dot(q - centre, across); };
    const float half_road = RoadWidthMeter / 2.0f;
    const float cur = offset(p);
    const float want = std::clamp(offset(p + (FilteredHorizontalCommandMagnitude - cur) * across),
                                  -half_road, half_road);
    // The shift runs along world right alone: at offset 1.0 with a command of 2.5 the sample lies
    // 1.5 m to the right of p.
    PosFilter.AddSample(p + (want - cur) * across);
    transform.SetPosition(PosFilter.Compute());
}
