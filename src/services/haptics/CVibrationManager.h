#pragma once
// Haptic feedback with the player's on/off setting. The pulse itself is played by the component
// set as VibrationImplemtorHolder, which must implement IVibrationImplementor; without one every
// request is dropped. Requests are passed on at once: no queue, no rate limit.
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/haptics/EHapticTypes.h"
#include "services/haptics/IVibrationImplementor.h"

class CVibrationManager : public platform::Component {
public:
    static inline platform::Ref<CVibrationManager> Instance;

    // The single instance's Haptic; nothing in a scene without one.
    static void HapticOfInstance(EHapticTypes haptic_type) {
        if (CVibrationManager* vibration = Instance.Get()) vibration->Haptic(haptic_type);
    }

    void ReadFields(platform::FieldReader& fields) override;
    // Becomes the instance and resolves the implementor from its holder.
    void Awake() override;

    // One pulse, unless vibration is off or there is no implementor.
    virtual void Haptic(EHapticTypes haptic_type);
    // `repeat_count` pulses `one_shot_duration_sec` apart. Vibration being off is looked at
    // only here: switching it off during the series does not stop it.
    void HapticRepeat(EHapticTypes haptic_type, int repeat_count, float one_shot_duration_sec);

    // Per scene: the component that plays the pulses.
    platform::Ref<platform::Component> VibrationImplemtorHolder;
    // The holder as an implementor, resolved at creation; null when none was set or the holder
    // does not implement it.
    IVibrationImplementor* VibrationImplementor = nullptr;
    bool VibrationOff = false;

private:
    // VibrationImplementor while the component it was resolved from lives.
    IVibrationImplementor* LiveImplementor() const;
    platform::Routine HapticRepeatCr(EHapticTypes haptic_type, int repeat_count,
                                     float one_shot_duration_sec);

    platform::Ref<platform::Component> resolved_from_;
};
