/*
 * Turns floats, ad types and frame rate classes into event text; an enum value without a text of
 * its own comes out as its number, so the result is never empty.
 */
#include "services/analytics/CAnalyticsValueText.h"

#include "platform/core/ValueText.h"

std::string CAnalyticsValueText::Of(float value) { return platform::NumberText(value); }

std::string CAnalyticsValueText::Of(EAdType value) {
    switch (value) {
        case EAdType::RewardedVideo:
            return "RewardedVideo";
        case EAdType::Banner:
            return "Banner";
        case EAdType::Intersitial:
            return "Intersitial";
    }
    // Reached for a value outside the three members, which a cast can produce.
    return std::to_string(static_cast<int>(value));
}

std::string CAnalyticsValueText::Of(EFPSClass value) {
    const int rate = static_cast<int>(value);
    switch (value) {
        case EFPSClass::FPS_GET60LT75:
            return "FPS_GET60LT75";
        case EFPSClass::FPS_GET75LT100:
            return "FPS_GET75LT100";
        case EFPSClass::FPS_GET100:
            return "FPS_GET100";
        default:
            break;
    }
    // The classes below 60 are five frames wide: FPS_GET<n>LT<n + 5>.
    if (rate >= 0 && rate < 60 && rate % 5 == 0) {
        // Rate 30 gives FPS_GET30LT35; 32 is no multiple of five and falls through to "32".
        return "FPS_GET" + std::to_string(rate) + "LT" + std::to_string(rate + 5);
    }
    return std::to_string(rate);
}
