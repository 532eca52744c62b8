#pragma once
// The remote-configuration service's stand-in: a fetch reads a content file of values (a JSON
// object) after a delay, as a real service answers after a round trip. A missing or broken file
// is an error line naming it, and the fetch never completes, so the game keeps its defaults.
#include <functional>
#include <string>
#include <utility>

#include "platform/scene/content/ContentLibrary.h"

namespace platform {

class LocalRemoteConfig {
public:
    enum class FetchState { Idle, Waiting, Loaded, Failed };

    // `name` is a content file without ".json", read from the content root (folder "").
    explicit LocalRemoteConfig(std::string name,
                               ContentLibrary& library = ContentLibrary::Default())
        : name_(std::move(name)), library_(&library) {}

    // Starts a fetch at `now_sec` that completes `delay_sec` later; `on_loaded` runs then (from
    // Advance), once. A fetch in progress is replaced.
    void Fetch(float now_sec, float delay_sec, std::function<void()> on_loaded);
    // Completes the fetch once its time has come.
    void Advance(float now_sec);

    FetchState State() const { return state_; }
    // The fetched values; `fallback` for a key that is absent, of another type, or before a fetch
    // completed.
    int GetInt(const std::string& key, int fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;

private:
    bool Load();

    std::string name_;
    ContentLibrary* library_;
    FetchState state_ = FetchState::Idle;
    float due_sec_ = 0.0f;
    std::function<void()> on_loaded_;
    ContentJson values_ = ContentJson::object();
};

}  // namespace platform
