/*
 * Checks a start request and writes it to the call log as accepted or rejected. A start is
 * accepted once; Reset clears both the log and the started flag, after which another can succeed.
 */
#include "platform/sdk/analytics/AdjustStandIn.h"

namespace platform {

namespace {

const char* LogLevelName(AdjustLogLevel level) {
    static constexpr const char* Names[] = {"Verbose", "Debug",  "Info",    "Warn",
                                            "Error",   "Assert", "Suppress"};
    // The enum starts at 1, so Info (3) reads index 2. A number outside 1 to 7 yields "unknown"
    // instead of reading past the table.
    const int i = static_cast<int>(level) - 1;
    return i >= 0 && i < 7 ? Names[i] : "unknown";
}

}  // namespace

AdjustStandIn& AdjustStandIn::Shared() {
    static AdjustStandIn shared;
    return shared;
}

void AdjustStandIn::Reset() {
    log_.Clear();
    started_ = false;
}

std::string AdjustStandIn::ConfigProblem(const AdjustConfig& config) {
    if (config.AppToken.size() != AppTokenLength) {
        return "app token must be 12 characters, not " + std::to_string(config.AppToken.size());
    }
    if (config.Environment != AdjustConfig::EnvironmentSandbox &&
        config.Environment != AdjustConfig::EnvironmentProduction) {
        return "environment must be sandbox or production, not \"" + config.Environment + "\"";
    }
    return {};
}

void AdjustStandIn::Start(const AdjustConfig& config) {
    JsonLineWriter args;
    // The token is never written down: only whether one was given.
    args.Text("appToken", config.AppToken.empty() ? "<missing>" : "<set>")
        .Text("environment", config.Environment)
        .Bool("allowSuppressLogLevel", config.AllowSuppressLogLevel)
        .Text("logLevel", LogLevelName(config.LogLevel))
        .Bool("sendInBackground", config.SendInBackground);
    // The repeated start is tested first, so a second call with a bad token still reports "already
    // started". A rejected first start leaves the flag unset and may be retried.
    std::string problem = started_ ? "already started" : ConfigProblem(config);
    if (!problem.empty()) return log_.Rejected("Start", args, problem);
    started_ = true;
    log_.Accepted("Start", args);
}

}  // namespace platform
