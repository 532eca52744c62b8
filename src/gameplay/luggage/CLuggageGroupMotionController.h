#pragma once
// Moves the runner's suitcase line: every physics step each suitcase slides sideways toward the
// one before it (the first toward the runner), so the line sways behind the steering; after
// every frame's updates the whole line moves forward with the runner.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CLuggageManager;
class CPlayer;

class CLuggageGroupMotionController : public platform::Component {
public:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void SetLuggageManager(CLuggageManager* luggage_manager) { LuggageManager = luggage_manager; }
    void SetForwardSpeedMeterSec(float speed_meter_sec) { ForwardSpeedMeterSec = speed_meter_sec; }
    void SetCurrentSplineTangent(const platform::Vec3& current_tangent) {
        CurrentSplineTangent = current_tangent;
    }

private:
    // The stack belongs to the runner on the same object; it is used only while that lives.
    bool IsMoving() const { return IsGameStarted && !IsGameEnded && LuggageManager && Owner; }

    CLuggageManager* LuggageManager = nullptr;
    platform::Ref<CPlayer> Owner;
    float EveryLuggageArriveTimeSec = 0.035f;
    float ForwardSpeedMeterSec = 0.0f;
    platform::Vec3 CurrentSplineTangent{0.0f, 0.0f, 1.0f};
    bool IsGameStarted = false;
    bool IsGameEnded = false;
};
