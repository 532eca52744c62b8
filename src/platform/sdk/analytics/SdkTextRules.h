#pragma once
// The character rules the analytics SDKs apply to names and ids, checked by hand (no regular
// expressions in the game).
#include <string_view>

namespace platform {

class SdkTextRules {
public:
    // 1 to `max_length` characters from letters, digits, space and - _ . ( ) ! ?
    static bool IsDesignIdSegment(std::string_view segment, std::size_t max_length = 64);
    // 1 to 40 characters: a letter, digit or _ first, then letters, digits, _, - or spaces.
    static bool IsAppEventName(std::string_view name);
};

}  // namespace platform
