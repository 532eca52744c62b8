#pragma once
// The game's sounds are recipes in content/sounds/<Name>.json, synthesised when a scene first
// names them, so the game ships no sample files:
//   { "Peak": 0.7,
//     "Tones": [ { "Wave": "Triangle", "StartSec": 0, "LengthSec": 0.12, "FromHz": 520,
//                  "ToHz": 1040, "Volume": 1, "AttackSec": 0.005, "DecaySec": 0.08,
//                  "ReleaseSec": 0.03 } ] }
// Each tone is a ToneSynth tone (a missing field keeps its default); "Wave" is "Sine",
// "Square", "Triangle" or "Noise". The file name is the clip's name. A file with an error gives
// no clip.
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"

namespace platform {

class ClipRecipeFiles {
public:
    static constexpr const char* Folder = "sounds";
    // No tone starts or lasts longer: a sound effect is short, and a typo must not make a clip
    // of minutes.
    static constexpr float MaxLengthSec = 10.0f;

    explicit ClipRecipeFiles(ContentLibrary& content) : content_(content) {}

    // Makes `clips` synthesise the names nobody added from the recipes of `content`.
    static void Install(AudioClipLibrary& clips, ContentLibrary& content);

    // The clip of content/sounds/<name>.json; null when the recipe cannot be read (the problems
    // are in `report`, each naming the file and the JSON path) or makes no sound.
    AudioClipPtr Load(std::string_view name, ContentReport& report);

private:
    ContentLibrary& content_;
};

}  // namespace platform
