#pragma once
// Steering: dragging a finger sideways anywhere on the screen moves the runner across the road.
// The drag is relative to where the finger went down; the lateral command follows it at a
// bounded rate, stays on the road and is applied as the runner's offset from the track's centre.
#include "foundation/CMovingAverageFilter.h"
#include "foundation/CRampGeneric.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class CPlayerInputController : public platform::Component {
public:
    void Awake() override;
    void Update() override;

    float GetFilteredHorizontalCommandMagnitude() const {
        return FilteredHorizontalCommandMagnitude;
    }
    float GetMaxHorizontalCommandMagnitude() const { return MaxHorizontalCommandMagnitude; }

private:
    void ReadInput();
    void ApplyCommandToRunner();

    float MaxHorizontalCommandMagnitude = 30.0f;
    float FilteredHorizontalCommandMagnitude = 0.0f;
    float Pix2Distance = 0.0f;
    platform::Vec3 MouseClickPosRef{0.0f};
    bool MouseClicked = false;
    float FilteredHorizontalCommandMagnitudeWhenClick = 0.0f;
    CRampGeneric RightCommandRamp;
    float RoadWidthMeter = 7.0f;
    CMovingAverageFilter PosFilter;
    bool IsGameStarted = false;
    bool IsGameEnded = false;
};
