/*
 * Looks up the pattern for the kind and hands the browser a copy of it.
 */
#include "platform/sdk/haptics/web/BrowserVibration.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <array>

#include "platform/sdk/haptics/HapticPatterns.h"

namespace platform {

void BrowserVibration::Play(const HapticRequest& request) {
    const std::span<const int> pattern = HapticPatterns::For(request.Type);
    // navigator.vibrate takes an empty pattern as an order to stop, so None must not be sent.
    if (pattern.empty()) return;
    // Emscripten takes the pattern as a mutable array.
    std::array<int, 8> times{};
    // The longest pattern, Failure, has five entries; any beyond eight would be cut off.
    const std::size_t count = std::min(pattern.size(), times.size());
    std::copy_n(pattern.begin(), count, times.begin());
    emscripten_vibrate_pattern(times.data(), static_cast<int>(count));
}

}  // namespace platform
