#pragma once
// The Adjust SDK without the network: the start is checked as the SDK checks it (a 12-character
// app token, a known environment, one start a process) and recorded
// (platform/sdk/analytics/SdkCallLog), accepted or rejected with the SDK's reason.
#include <string>

#include "platform/sdk/analytics/AdjustApi.h"
#include "platform/sdk/analytics/SdkCallLog.h"

namespace platform {

class AdjustStandIn : public AdjustApi {
public:
    static constexpr std::size_t AppTokenLength = 12;

    static AdjustStandIn& Shared();

    void Start(const AdjustConfig& config) override;
    bool IsStarted() const override { return started_; }

    const SdkCallLog& Log() const { return log_; }
    // Back to a fresh SDK: not started, no lines in memory.
    void Reset();

    // Why the SDK refuses a configuration, or the empty text when it takes it.
    static std::string ConfigProblem(const AdjustConfig& config);

private:
    SdkCallLog log_{"adjust"};
    bool started_ = false;
};

}  // namespace platform
