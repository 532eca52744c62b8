/*
 * Packs the arguments into a HapticRequest by position, so their order here must match the order
 * of its fields.
 */
#include "platform/sdk/haptics/Haptics.h"

#include "platform/sdk/haptics/HapticsBackend.h"

namespace platform {

void Haptics::Haptic(HapticTypes type, bool default_to_regular_vibrate, bool also_rumble,
                     Component* routine_host, int controller_id) {
    HapticsBackend::Installed().Play(
        {type, default_to_regular_vibrate, also_rumble, routine_host, controller_id});
}

}  // namespace platform
