/*
 * Puts each call through its checks and logs it as accepted or rejected with a reason. A
 * successful Init has to come first: app activation and app events are refused until it sets the
 * flag they share, and Reset clears that flag again.
 */
#include "platform/sdk/analytics/FacebookStandIn.h"

#include "platform/core/Log.h"
#include "platform/sdk/analytics/SdkTextRules.h"

namespace platform {

namespace {

// Whatever else an SdkValue can hold is refused as an event parameter.
bool IsStringOrNumber(const SdkValue& value) {
    return std::holds_alternative<std::string>(value) || std::holds_alternative<int>(value) ||
           std::holds_alternative<float>(value);
}

}  // namespace

FacebookStandIn& FacebookStandIn::Shared() {
    static FacebookStandIn shared;
    return shared;
}

void FacebookStandIn::Reset() {
    log_.Clear();
    initialized_ = false;
}

void FacebookStandIn::Init(const std::string& app_id, std::function<void()> on_init_complete) {
    JsonLineWriter args;
    args.Text("appId", app_id.empty() ? "<missing>" : "<set>");
    if (initialized_) {
        Log::Warning("Facebook: Init called a second time; the SDK is initialised already");
        return log_.Rejected("Init", args, "already initialised");
    }
    // Both refusals return before the callback, so on_init_complete runs only for the Init that
    // succeeds.
    if (app_id.empty()) return log_.Rejected("Init", args, "no app id");
    // The flag is set and the line logged before the callback runs, so the callback can itself
    // activate the app or log events.
    initialized_ = true;
    log_.Accepted("Init", args);
    if (on_init_complete) on_init_complete();
}

void FacebookStandIn::ActivateApp() {
    if (!initialized_) return log_.Rejected("ActivateApp", {}, "not initialised");
    log_.Accepted("ActivateApp", {});
}

std::string FacebookStandIn::AppEventProblem(const std::string& event_name,
                                             const SdkParams& parameters) {
    if (!SdkTextRules::IsAppEventName(event_name)) {
        return "event name must be 1 to 40 characters of [0-9a-zA-Z_][0-9a-zA-Z _-]*";
    }
    // Exactly 25 parameters pass; 26 are refused before any key is looked at.
    if (parameters.size() > MaxParameters) return "more than 25 parameters";
    // Stops at the first bad parameter, testing its key before its value, so one reason is
    // reported even when several are wrong.
    for (const SdkParam& param : parameters) {
        if (!SdkTextRules::IsAppEventName(param.Name)) {
            return "parameter key \"" + param.Name +
                   "\" must be 1 to 40 characters of [0-9a-zA-Z_][0-9a-zA-Z _-]*";
        }
        if (!IsStringOrNumber(param.Value)) {
            return "parameter \"" + param.Name + "\" must be a string or a number";
        }
    }
    return {};
}

void FacebookStandIn::LogAppEvent(const std::string& event_name, std::optional<float> value_to_sum,
                                  const SdkParams& parameters) {
    JsonLineWriter args;
    args.Text("logEvent", event_name);
    // An absent sum is written as null, which keeps it distinct from a sum of 0.
    value_to_sum ? args.Number("valueToSum", *value_to_sum) : args.Null("valueToSum");
    args.Params("parameters", parameters);
    if (!initialized_) return log_.Rejected("LogAppEvent", args, "not initialised");
    const std::string problem = AppEventProblem(event_name, parameters);
    if (!problem.empty()) return log_.Rejected("LogAppEvent", args, problem);
    log_.Accepted("LogAppEvent", args);
}

}  // namespace platform
