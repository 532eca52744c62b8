#pragma once
// Haptic feedback with the player's on/off setting. The device side comes with the haptics
// work; until then a request is only dropped or accepted.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/haptics/EHapticTypes.h"

class CVibrationManager : public platform::Component {
public:
    static inline platform::Ref<CVibrationManager> Instance;

    void Awake() override { Instance = platform::Ref<CVibrationManager>(this); }

    virtual void Haptic(EHapticTypes /*type*/) {}

    bool VibrationOff = false;
};
