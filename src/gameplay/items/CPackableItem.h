#pragma once
// An item on the track (a present, a hat, swimwear …). Touched by the runner or a stacked
// suitcase, it is counted into the suitcase being filled, jumps into it in a short arc, and
// leaves the scene.
#include "gameplay/ICollectableItem.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CLuggage;

class CPackableItem : public platform::Component, public ICollectableItem {
public:
    void Awake() override;
    void Start() override;

    bool GetIsCollectable() const override { return IsCollectable; }
    void OnPickUpByPlayer(CLuggage& luggage);

    float GetJumpHeight() const { return JumpHeight; }

    static constexpr float JumpDurationSec = 0.25f;
    static constexpr float Degree2Radian = 0.017453292f;

private:
    // Flies to the (moving) suitcase along an arc measured from world height 0, then retires.
    platform::Routine JumpCr();
    void CloseObjOnLevelEnd();

    bool IsCollectable = true;
    platform::Ref<CLuggage> TargetLuggage2Packed;
    float JumpHeight = 2.5f;
};
