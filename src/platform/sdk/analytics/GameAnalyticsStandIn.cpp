/*
 * Checks GameAnalytics calls and logs each as accepted or rejected with a reason. The arguments
 * are gathered before the checks, so a rejected line still shows what the game passed. Allowed
 * dimension values must be configured before initialisation, and design, progression and ad events
 * are refused until it has succeeded. Setting a dimension depends on the configured values alone,
 * not on initialisation.
 */
#include "platform/sdk/analytics/GameAnalyticsStandIn.h"

#include <string_view>

#include "platform/sdk/analytics/SdkTextRules.h"

namespace platform {

namespace {

constexpr int MaxDesignIdSegments = 5;
constexpr std::size_t MaxSdkNameLength = 32;
constexpr std::size_t MaxPlacementLength = 64;
// Both keys must have exactly these lengths, whereas the SDK name and placement limits above are
// maximums.
constexpr std::size_t GameKeyLength = 32;
constexpr std::size_t SecretKeyLength = 40;

// Null marks a status that cannot be sent: Undefined, or a number outside the enum.
// NewProgressionEvent uses that null as its validity test.
const char* StatusName(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start:
            return "Start";
        case GAProgressionStatus::Complete:
            return "Complete";
        case GAProgressionStatus::Fail:
            return "Fail";
        case GAProgressionStatus::Undefined:
            break;
    }
    return nullptr;
}

const char* ActionName(GAAdAction action) {
    // The null in first place makes Undefined look the same to the caller as a number outside the
    // table. The order must follow the enum's values, since the value is the index.
    static constexpr const char* Names[] = {nullptr,          "Clicked", "Show",  "FailedShow",
                                            "RewardReceived", "Request", "Loaded"};
    const int i = static_cast<int>(action);
    return i >= 0 && i < 7 ? Names[i] : nullptr;
}

const char* AdTypeName(GAAdType type) {
    static constexpr const char* Names[] = {
        nullptr, "Video", "RewardedVideo", "Playable", "Interstitial", "OfferWall", "Banner"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 7 ? Names[i] : nullptr;
}

// Keys are never written down: only whether one was given.
const char* SetOrMissing(const std::string& key) { return key.empty() ? "<missing>" : "<set>"; }

// Gives the empty text when the length matches. The reason names only the lengths, never the text,
// because the text is a key: 31 characters for the game key reads "game key must be 32 characters,
// not 31".
std::string LengthProblem(const char* what, const std::string& text, std::size_t length) {
    if (text.size() == length) return {};
    return std::string(what) + " must be " + std::to_string(length) + " characters, not " +
           std::to_string(text.size());
}

}  // namespace

GameAnalyticsStandIn& GameAnalyticsStandIn::Shared() {
    static GameAnalyticsStandIn shared;
    return shared;
}

void GameAnalyticsStandIn::Reset() {
    log_.Clear();
    initialized_ = false;
    // The configured values go too, so after a reset each slot accepts only the empty text until
    // it is configured again.
    for (auto& values : dimension_values_) values.clear();
}

// Walks the id from colon to colon and returns the first problem, or the empty text when there is
// none. For "level:1:win" it checks "level", "1" and "win", finds no further colon and accepts.
std::string GameAnalyticsStandIn::DesignEventIdProblem(const std::string& event_id) {
    std::string_view rest = event_id;
    for (int segment = 1;; ++segment) {
        const std::size_t colon = rest.find(':');
        // Without a colon, find gives npos and substr takes all that is left, so the last segment
        // needs no special case. A trailing colon, as in "level:", leaves an empty second segment,
        // which is refused.
        if (!SdkTextRules::IsDesignIdSegment(rest.substr(0, colon))) {
            return "event id segment " + std::to_string(segment) +
                   " must be 1 to 64 characters of letters, digits, spaces and -_.()!?";
        }
        if (colon == std::string_view::npos) return {};
        // Reached only when another colon follows, so five segments pass and "a:b:c:d:e:f" is
        // refused here after "e" was checked, without looking at "f".
        if (segment == MaxDesignIdSegments) return "event id has more than 5 segments";
        rest.remove_prefix(colon + 1);
    }
}

void GameAnalyticsStandIn::ConfigureAvailableCustomDimensions(
    int slot, const std::vector<std::string>& values) {
    JsonLineWriter args;
    args.Int("slot", slot);
    args.TextList("values", values);
    if (slot < 1 || slot > 3)
        return log_.Rejected("ConfigureAvailableCustomDimensions", args,
                             "custom dimension slot must be 1, 2 or 3");
    // The slot is checked before this, so a bad slot is the reason given even after
    // initialisation.
    if (initialized_) {
        return log_.Rejected("ConfigureAvailableCustomDimensions", args,
                             "custom dimensions must be configured before initialisation");
    }
    // Replaces the slot's earlier list instead of adding to it. Slots count from 1, the array from
    // 0.
    dimension_values_[static_cast<std::size_t>(slot - 1)] = values;
    log_.Accepted("ConfigureAvailableCustomDimensions", args);
}

void GameAnalyticsStandIn::Initialize(const std::string& game_key, const std::string& secret_key) {
    JsonLineWriter args;
    args.Text("gameKey", SetOrMissing(game_key)).Text("secretKey", SetOrMissing(secret_key));
    // Each later check runs only while no problem has been found, so the first one is reported:
    // already initialised, then the game key, then the secret key. A failed call leaves the flag
    // unset and can be repeated with better keys.
    std::string problem = initialized_ ? "already initialised" : "";
    if (problem.empty()) problem = LengthProblem("game key", game_key, GameKeyLength);
    if (problem.empty()) problem = LengthProblem("secret key", secret_key, SecretKeyLength);
    if (!problem.empty()) return log_.Rejected("Initialize", args, problem);
    initialized_ = true;
    log_.Accepted("Initialize", args);
}

// True means the rejection is already in the log, so the caller must return at once or the call
// would be logged twice.
bool GameAnalyticsStandIn::RejectedBeforeInit(const char* call, const JsonLineWriter& args) {
    if (initialized_) return false;
    log_.Rejected(call, args, "not initialised");
    return true;
}

void GameAnalyticsStandIn::NewDesignEvent(const std::string& event_id) {
    DesignEvent(event_id, nullptr);
}

void GameAnalyticsStandIn::NewDesignEvent(const std::string& event_id, float value) {
    DesignEvent(event_id, &value);
}

// Serves both overloads. A null value means none was given and leaves the field out of the line,
// while a value of 0 is still written.
void GameAnalyticsStandIn::DesignEvent(const std::string& event_id, const float* value) {
    JsonLineWriter args;
    args.Text("eventId", event_id);
    if (value) args.Number("value", *value);
    if (RejectedBeforeInit("NewDesignEvent", args)) return;
    const std::string problem = DesignEventIdProblem(event_id);
    if (!problem.empty()) return log_.Rejected("NewDesignEvent", args, problem);
    log_.Accepted("NewDesignEvent", args);
}

void GameAnalyticsStandIn::NewProgressionEvent(GAProgressionStatus status,
                                               const std::string& progression01,
                                               const std::string& progression02,
                                               const std::string& progression03, int score) {
    JsonLineWriter args;
    const char* status_name = StatusName(status);
    if (status_name) {
        args.Text("status", status_name);
    } else {
        // A status without a name is logged as its number, so the rejected line shows what was
        // passed.
        args.Int("status", static_cast<int>(status));
    }
    args.Text("progression01", progression01)
        .Text("progression02", progression02)
        .Text("progression03", progression03)
        .Int("score", score);
    if (RejectedBeforeInit("NewProgressionEvent", args)) return;
    const char* problem = nullptr;
    if (!status_name) {
        problem = "progression status must be Start, Complete or Fail";
    } else if (progression01.empty() || (progression02.empty() && !progression03.empty())) {
        // The first segment is required and the third needs the second: "world" alone passes, but
        // "world", "" and "3" does not. Empty later segments are therefore settled before the
        // character check, which skips them.
        problem = "progression segments must be given in order: 01, then 02, then 03";
    } else if (!SdkTextRules::IsDesignIdSegment(progression01) ||
               (!progression02.empty() && !SdkTextRules::IsDesignIdSegment(progression02)) ||
               (!progression03.empty() && !SdkTextRules::IsDesignIdSegment(progression03))) {
        problem =
            "progression segments must be 1 to 64 characters of letters, digits, spaces and "
            "-_.()!?";
    }
    if (problem) return log_.Rejected("NewProgressionEvent", args, problem);
    log_.Accepted("NewProgressionEvent", args);
}

void GameAnalyticsStandIn::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdk_name,
                                      const std::string& placement) {
    JsonLineWriter args;
    const char* action_name = ActionName(action);
    const char* type_name = AdTypeName(type);
    // As with the progression status, an action or type without a name is logged by number, and
    // the missing name causes the rejection below.
    action_name ? args.Text("adAction", action_name)
                : args.Int("adAction", static_cast<int>(action));
    type_name ? args.Text("adType", type_name) : args.Int("adType", static_cast<int>(type));
    args.Text("adSdkName", sdk_name).Text("adPlacement", placement);
    if (RejectedBeforeInit("NewAdEvent", args)) return;
    const char* problem = nullptr;
    if (!action_name) {
        problem =
            "ad action must be one of Clicked, Show, FailedShow, RewardReceived, Request, Loaded";
    } else if (!type_name) {
        problem =
            "ad type must be one of Video, RewardedVideo, Playable, Interstitial, OfferWall, "
            "Banner";
    } else if (sdk_name.size() > MaxSdkNameLength) {
        // Only the length is limited for the SDK name and the placement: 32 characters pass, 33 do
        // not, and an empty text is accepted.
        problem = "ad SDK name must be at most 32 characters";
    } else if (placement.size() > MaxPlacementLength) {
        problem = "ad placement must be at most 64 characters";
    }
    if (problem) return log_.Rejected("NewAdEvent", args, problem);
    log_.Accepted("NewAdEvent", args);
}

void GameAnalyticsStandIn::SetCustomDimension(int slot, const std::string& value) {
    JsonLineWriter args;
    args.Int("slot", slot).Text("value", value);
    if (slot < 1 || slot > 3) {
        return log_.Rejected("SetCustomDimension", args, "custom dimension slot must be 1, 2 or 3");
    }
    // The slot check above has to come first, as it keeps this index within 0 to 2.
    const std::vector<std::string>& allowed = dimension_values_[static_cast<std::size_t>(slot - 1)];
    // The empty text clears a dimension, so it counts as listed whatever was configured. Other
    // values must equal a configured one exactly, including case; with nothing configured they are
    // all refused.
    bool listed = value.empty();
    for (const std::string& candidate : allowed) listed = listed || candidate == value;
    if (!listed) {
        return log_.Rejected(
            "SetCustomDimension", args,
            "value is not among the configured values of custom dimension " + std::to_string(slot));
    }
    // The accepted value is only logged; it is not kept or added to later events.
    log_.Accepted("SetCustomDimension", args);
}

}  // namespace platform
