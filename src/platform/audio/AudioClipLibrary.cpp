#include "platform/audio/AudioClipLibrary.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

namespace platform {

AudioClipLibrary& AudioClipLibrary::Shared() {
    static AudioClipLibrary library;
    return library;
}

void AudioClipLibrary::Add(AudioClipPtr clip) {
    if (!clip) {
        Log::Error("AudioClipLibrary: cannot add an empty clip");
        return;
    }
    if (clip->Name().empty()) {
        // Content could never name it: an empty name means "no clip" there.
        Log::Error("AudioClipLibrary: cannot add a clip without a name");
        return;
    }
    const std::string name = clip->Name();
    clips_[name] = std::move(clip);
}

AudioClipPtr AudioClipLibrary::Find(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

void AudioClipLibrary::ReadField(FieldReader& f, std::string_view field, AudioClipPtr& clip) const {
    if (!f.Has(field)) return;
    std::string name;
    f.Read(field, name);
    if (name.empty()) return;
    if (AudioClipPtr found = Find(name)) {
        clip = std::move(found);
    } else {
        f.ReportError(field, "unknown audio clip '" + name + "'");
    }
}

}  // namespace platform
