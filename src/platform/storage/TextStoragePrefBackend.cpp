/*
 * Keeps the preference set as one JSON text item in a TextStorage. Load decodes that item, and if
 * it is corrupt copies the text to a free key before starting empty. Store replaces the whole
 * item, so deleted preferences disappear with the next write.
 */
#include "platform/storage/TextStoragePrefBackend.h"

#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/PrefJson.h"

namespace platform {

// A prefix of "demo/" gives the key "demo/prefs". The storage must not be null, as Load and Store
// use it unchecked.
TextStoragePrefBackend::TextStoragePrefBackend(std::unique_ptr<TextStorage> storage,
                                               std::string prefix)
    : storage_(std::move(storage)), key_(std::move(prefix) + "prefs") {}

PrefValues TextStoragePrefBackend::Load() {
    set_aside_key_.clear();
    std::optional<std::string> text;
    std::string error;
    if (!storage_->Get(key_, text, error)) {
        Log::Error("preferences: " + error + "; playing without saved values");
        return {};
    }
    if (!text) return {};
    PrefValues values;
    std::string problem;
    if (PrefJson::Decode(*text, values, problem)) return values;
    SetAside(*text, problem);
    return {};
}

std::string TextStoragePrefBackend::FreeSetAsideKey() {
    for (int n = 1;; ++n) {
        const std::string candidate = key_ + ".corrupt-" + std::to_string(n);
        std::optional<std::string> taken;
        std::string error;
        // A failing Get also ends the search; otherwise a storage that fails on every call would
        // loop forever.
        if (!storage_->Get(candidate, taken, error) || !taken) return candidate;
    }
}

// The unreadable value is kept under another key for a look later; the next save writes a
// fresh one over the old key.
void TextStoragePrefBackend::SetAside(const std::string& text, const std::string& problem) {
    const std::string target = FreeSetAsideKey();
    std::string error;
    if (!storage_->Set(target, text, error)) {
        Log::Error("preferences: \"" + key_ + "\" is corrupt (" + problem +
                   ") and could not be set aside: " + error + "; starting with no saved values");
        return;
    }
    // Recorded only after the copy succeeded, so a key held here names an item that was really
    // written.
    set_aside_key_ = target;
    Log::Error("preferences: \"" + key_ + "\" is corrupt (" + problem + "); set aside as \"" +
               target + "\", starting with no saved values");
}

bool TextStoragePrefBackend::Store(const PrefValues& values, std::string& error) {
    return storage_->Set(key_, PrefJson::Encode(values), error);
}

}  // namespace platform
