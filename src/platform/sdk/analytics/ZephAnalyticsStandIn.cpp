#include "platform/sdk/analytics/ZephAnalyticsStandIn.h"

namespace platform {

namespace {

// An absent value is written as null and not left out, so the keys of a line do not depend on what
// the caller filled in.
void Optional(JsonLineWriter& args, const char* key, const std::optional<int>& value) {
    value ? args.Int(key, *value) : args.Null(key);
}

void Optional(JsonLineWriter& args, const char* key, const std::optional<std::string>& value) {
    value ? args.Text(key, *value) : args.Null(key);
}

}  // namespace

ZephAnalyticsStandIn& ZephAnalyticsStandIn::Shared() {
    static ZephAnalyticsStandIn shared;
    return shared;
}

// The empty braces make a fresh JsonLineWriter, so the arguments are logged as {}.
void ZephAnalyticsStandIn::GameStart() { log_.Accepted("GameStart", {}); }

void ZephAnalyticsStandIn::Level(const char* call, const ZephLevelEvent& event) {
    JsonLineWriter args;
    args.Int("level", event.Level).Int("attemptNum", event.AttemptNum);
    Optional(args, "score", event.Score);
    // Compared as text, since == on two char pointers would compare addresses. A reward set on any
    // other level event is not recorded.
    if (std::string_view(call) == "LevelComplete") Optional(args, "reward", event.Reward);
    Optional(args, "levelCollection1", event.LevelCollection1);
    Optional(args, "levelCollection2", event.LevelCollection2);
    Optional(args, "missionType", event.MissionType);
    Optional(args, "missionName", event.MissionName);
    args.Params("additionalData", event.AdditionalData);
    log_.Accepted(call, args);
}

void ZephAnalyticsStandIn::LogEvent(const std::string& event_name, bool is_ua_event,
                                    const SdkParams& parameters) {
    JsonLineWriter args;
    args.Text("eventName", event_name)
        .Bool("isUAEvent", is_ua_event)
        .Params("parameters", parameters);
    // Tested after the arguments are built, so the rejected line still shows the parameters that
    // came with the empty name.
    if (event_name.empty()) return log_.Rejected("LogEvent", args, "no event name");
    log_.Accepted("LogEvent", args);
}

}  // namespace platform
