#pragma once
// The clips content can name: one shared clip per name, filled at start-up (the game's clips are
// synthesised in code) before scenes are built.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class FieldReader;

class AudioClipLibrary {
public:
    static AudioClipLibrary& Shared();

    // Adds a clip under its own name, replacing one of the same name; one without a name is
    // refused (logged).
    void Add(AudioClipPtr clip);
    AudioClipPtr Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    void Clear() { clips_.clear(); }

    // Reads a field that names a clip; an unknown name is reported and leaves `clip`.
    void ReadField(FieldReader& fields, std::string_view field, AudioClipPtr& clip) const;

private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace platform
