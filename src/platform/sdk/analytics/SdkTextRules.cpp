/*
 * Checks names and ids byte by byte against fixed ASCII sets, so the locale has no say, lengths
 * count bytes, and a letter outside ASCII is refused.
 */
#include "platform/sdk/analytics/SdkTextRules.h"

namespace platform {

namespace {

bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsDesignIdChar(char c) {
    return IsAlnum(c) || std::string_view(" -_.()!?").find(c) != std::string_view::npos;
}

}  // namespace

bool SdkTextRules::IsDesignIdSegment(std::string_view segment, std::size_t max_length) {
    if (segment.empty() || segment.size() > max_length) return false;
    for (const char c : segment) {
        if (!IsDesignIdChar(c)) return false;
    }
    return true;
}

bool SdkTextRules::IsAppEventName(std::string_view name) {
    if (name.empty() || name.size() > 40) return false;
    // The first character has a narrower set than the rest: "_a b" passes, "-ab" and " ab" do not.
    if (!IsAlnum(name[0]) && name[0] != '_') return false;
    for (const char c : name.substr(1)) {
        if (!IsAlnum(c) && c != '_' && c != '-' && c != ' ') return false;
    }
    return true;
}

}  // namespace platform
