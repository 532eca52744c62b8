/*
 * Delivers configuration values from a content file in two steps: Fetch only notes the due time
 * and the callback, and Advance, which must be given the same running clock, reads the file once
 * that time is reached. The getters answer from whatever was last loaded, in every state, so a
 * fetch that fails after a successful one leaves the earlier values in place.
 */
#include "platform/sdk/remoteconfig/LocalRemoteConfig.h"

#include <limits>

#include "platform/core/Log.h"

namespace platform {

void LocalRemoteConfig::Fetch(float now_sec, float delay_sec, std::function<void()> on_loaded) {
    state_ = FetchState::Waiting;
    // A negative or NaN delay counts as zero, yet even then nothing is read until Advance is
    // called.
    due_sec_ = now_sec + (delay_sec > 0.0f ? delay_sec : 0.0f);
    on_loaded_ = std::move(on_loaded);
}

void LocalRemoteConfig::Advance(float now_sec) {
    if (state_ != FetchState::Waiting || now_sec < due_sec_) return;
    if (!Load()) {
        state_ = FetchState::Failed;
        on_loaded_ = nullptr;
        return;
    }
    // Set before the callback runs, so code in it already sees Loaded and the new values.
    state_ = FetchState::Loaded;
    // Taken out first: the callback may start the next fetch.
    std::function<void()> on_loaded = std::move(on_loaded_);
    on_loaded_ = nullptr;
    if (on_loaded) on_loaded();
}

bool LocalRemoteConfig::Load() {
    std::string error;
    const auto document = library_->Load("", name_, error);
    if (!document) {
        Log::Error("Remote config: " + error + "; the defaults stay in force");
        return false;
    }
    if (!document->Root.is_object()) {
        Log::Error("Remote config: " + document->DisplayPath +
                   ": the values must be a JSON object; the defaults stay in force");
        return false;
    }
    values_ = document->Root;
    return true;
}

int LocalRemoteConfig::GetInt(const std::string& key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_number_integer()) return fallback;
    const long long value = found->get<long long>();
    // A JSON integer can be wider than int: 3000000000 gives the fallback, not a wrapped number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(value);
}

std::string LocalRemoteConfig::GetString(const std::string& key,
                                         const std::string& fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_string()) return fallback;
    return found->get<std::string>();
}

}  // namespace platform
