#pragma once
// The game's sounds, made in code rather than shipped as files: short, bright effects for the
// pick-up, packing, coins, a crash, placing a tower piece, the win jingle, a failed level and UI
// buttons. Content names them through the clip library.
#include <array>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"

namespace platform {

class SynthesisedClips {
public:
    static constexpr std::string_view PickUp = "PickUp";
    static constexpr std::string_view Pack = "Pack";
    static constexpr std::string_view Coin = "Coin";
    static constexpr std::string_view Crash = "Crash";
    static constexpr std::string_view TowerPlace = "TowerPlace";
    static constexpr std::string_view WinJingle = "WinJingle";
    static constexpr std::string_view Fail = "Fail";
    static constexpr std::string_view Button = "Button";
    static constexpr std::array<std::string_view, 8> Names = {PickUp,     Pack,      Coin, Crash,
                                                              TowerPlace, WinJingle, Fail, Button};

    // Synthesises every clip anew (the same samples each time), in the order of Names.
    static std::vector<AudioClipPtr> Make();
    // Adds the clips to `library`; they are synthesised once per process and shared.
    static void RegisterIn(AudioClipLibrary& library);
};

}  // namespace platform
