#pragma once
// The Facebook SDK's calls as the game makes them: initialisation (with a callback for when it
// completes), app activation and app events with a parameter map. The installed implementation
// is the recording stand-in unless a test installs another.
#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/analytics/SdkValue.h"

namespace platform {

class FacebookApi {
public:
    virtual ~FacebookApi() = default;

    virtual bool IsInitialized() const = 0;
    // `on_init_complete` runs once the SDK is ready (at once for the stand-in).
    virtual void Init(const std::string& app_id, std::function<void()> on_init_complete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& event_name, std::optional<float> value_to_sum,
                             const SdkParams& parameters) = 0;

    // The implementation in use; null puts the recording stand-in back.
    static FacebookApi& Current();
    static void Install(FacebookApi* api);
};

}  // namespace platform
