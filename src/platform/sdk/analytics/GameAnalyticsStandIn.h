#pragma once
// GameAnalytics without the network: each call is checked as the SDK checks it and recorded
// (platform/sdk/analytics/SdkCallLog), accepted or rejected with the SDK's reason.
#include <array>
#include <string>
#include <vector>

#include "platform/sdk/analytics/GameAnalyticsApi.h"
#include "platform/sdk/analytics/SdkCallLog.h"

namespace platform {

class GameAnalyticsStandIn : public GameAnalyticsApi {
public:
    // The one the process uses unless another is installed.
    static GameAnalyticsStandIn& Shared();

    void ConfigureAvailableCustomDimensions(int slot,
                                            const std::vector<std::string>& values) override;
    void Initialize(const std::string& game_key, const std::string& secret_key) override;
    bool IsInitialized() const override { return initialized_; }
    void NewDesignEvent(const std::string& event_id) override;
    void NewDesignEvent(const std::string& event_id, float value) override;
    void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03,
                             int score) override;
    void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdk_name,
                    const std::string& placement) override;
    void SetCustomDimension(int slot, const std::string& value) override;

    const SdkCallLog& Log() const { return log_; }
    // Back to a fresh SDK: not initialised, no dimensions, no lines in memory.
    void Reset();

    // Why the SDK refuses an event id, or the empty text when it takes it.
    static std::string DesignEventIdProblem(const std::string& event_id);

private:
    void DesignEvent(const std::string& event_id, const float* value);
    bool RejectedBeforeInit(const char* call, const JsonLineWriter& args);

    SdkCallLog log_{"gameanalytics"};
    bool initialized_ = false;
    std::array<std::vector<std::string>, 3> dimension_values_;
};

}  // namespace platform
