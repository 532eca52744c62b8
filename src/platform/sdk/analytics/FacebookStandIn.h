#pragma once
// The Facebook SDK without the network: each call is checked as the SDK checks it and recorded
// (platform/sdk/analytics/SdkCallLog), accepted or rejected with the SDK's reason.
#include <string>

#include "platform/sdk/analytics/FacebookApi.h"
#include "platform/sdk/analytics/SdkCallLog.h"

namespace platform {

class FacebookStandIn : public FacebookApi {
public:
    static constexpr std::size_t MaxParameters = 25;

    static FacebookStandIn& Shared();

    bool IsInitialized() const override { return initialized_; }
    void Init(const std::string& app_id, std::function<void()> on_init_complete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& event_name, std::optional<float> value_to_sum,
                     const SdkParams& parameters) override;

    const SdkCallLog& Log() const { return log_; }
    // Back to a fresh SDK: not initialised, no lines in memory.
    void Reset();

    // Why the SDK refuses an app event, or the empty text when it takes it.
    static std::string AppEventProblem(const std::string& event_name, const SdkParams& parameters);

private:
    SdkCallLog log_{"facebook"};
    bool initialized_ = false;
};

}  // namespace platform
