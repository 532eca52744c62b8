#pragma once
// A travel that starts with a jump: the object first arcs JumpHeight up (or down) from its
// start to a random point of an ellipse around it in JumpDurationSec, rests there MidDelay
// seconds, and then travels to EndPoint as a CObjectTransformer does. Distances are pixels of
// the overlay canvas.
#include "platform/core/Math.h"
#include "ui/rewards/CObjectTransformer.h"

class CObjectJumpTransformer : public CObjectTransformer {
public:
    float JumpDurationSec = 0.5f;
    float JumpHeightMin = 150.0f;
    float JumpHeightMax = 200.0f;
    float Radius = 180.0f;  // horizontal radius of the landing area
    float Ratio = 0.4f;     // its vertical radius over Radius
    bool JumpFinished = false;
    platform::Vec3 JumpPoint{0.0f};
    platform::Vec3 JumpHeight{0.0f};
    float MidDelay = 0.0f;
    // > 0: the arc turns downward and lands JumpOffset quarter-screens further left.
    float JumpOffset = 0.0f;

    void Start() override;
    void Update() override;

private:
    void ApplyJumpOffset();
};
