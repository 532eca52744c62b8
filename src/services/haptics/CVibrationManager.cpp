/*
 * Passes haptic requests to a component chosen in the scene. ReadFields stores the holder, Awake
 * casts it once to the interface and remembers which component the cast came from, and every
 * pulse, single or repeated, gets its target through LiveImplementor. ReadFields therefore has to
 * run before Awake.
 */
#include "services/haptics/CVibrationManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/InterfaceCandidate.h"
#include "platform/scene/SceneObject.h"

void CVibrationManager::ReadFields(platform::FieldReader& fields) {
    fields.ReadReference("VibrationImplemtorHolder", [this](platform::SceneObject& object) {
        VibrationImplemtorHolder = platform::InterfaceCandidate<IVibrationImplementor>(object);
        // One that does not implement it is reported at creation; an object without any
        // component cannot be a component reference at all.
        return VibrationImplemtorHolder.Get() != nullptr;
    });
}

void CVibrationManager::Awake() {
    Instance = platform::Ref<CVibrationManager>(this);
    // Once, here: a frame never looks the interface up.
    VibrationImplementor = dynamic_cast<IVibrationImplementor*>(VibrationImplemtorHolder.Get());
    // Kept apart from VibrationImplemtorHolder, which is public and can be reassigned: the raw
    // pointer belongs to the component seen here, so its lifetime must be judged by this
    // reference.
    resolved_from_ = VibrationImplemtorHolder;
    if (VibrationImplemtorHolder.Get() && !VibrationImplementor) {
        platform::Log::Error("CVibrationManager on \"" + Name() +
                             "\": VibrationImplemtorHolder (on \"" +
                             VibrationImplemtorHolder->Name() +
                             "\") does not implement IVibrationImplementor; haptics are dropped");
    }
}

IVibrationImplementor* CVibrationManager::LiveImplementor() const {
    return resolved_from_.Get() ? VibrationImplementor : nullptr;
}

void CVibrationManager::Haptic(EHapticTypes haptic_type) {
    if (VibrationOff) return;
    if (IVibrationImplementor* implementor = LiveImplementor()) implementor->Haptic(haptic_type);
}

void CVibrationManager::HapticRepeat(EHapticTypes haptic_type, int repeat_count,
                                     float one_shot_duration_sec) {
    if (VibrationOff || repeat_count <= 0) return;
    StartRoutine(HapticRepeatCr(haptic_type, repeat_count, one_shot_duration_sec));
}

platform::Routine CVibrationManager::HapticRepeatCr(EHapticTypes haptic_type, int repeat_count,
                                                    float one_shot_duration_sec) {
    for (int i = 0; i < repeat_count; ++i) {
        // Asked anew for each pulse, because the component may go away while the routine waits;
        // the remaining rounds then pass without a pulse.
        if (IVibrationImplementor* implementor = LiveImplementor()) {
            implementor->Haptic(haptic_type);
        }
        // The wait follows every pulse, the last one too: 3 pulses at 0.2 s play about 0, 0.2 and
        // 0.4 s after the first, and the routine ends at about 0.6 s.
        co_await platform::Seconds(one_shot_duration_sec);
    }
}
