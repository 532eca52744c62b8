#pragma once
// The text form of a set of preference values, shared by the back-ends that store text:
//   {"format": "carryon-prefs", "version": 1,
//    "values": {"TotalCoins": {"type": "int", "value": 120},
//               "Volume": {"type": "float", "value": 0.8}, "Name": {"type": "string", "value":
//               "x"}}}
// Floats are written as the shortest decimal that reads back to the same float; infinities and
// NaN, which JSON numbers cannot hold, as the strings "inf", "-inf" and "nan".
#include <string>
#include <string_view>

#include "platform/storage/PrefBackend.h"

namespace platform {

class PrefJson {
public:
    static constexpr int Version = 1;

    static std::string Encode(const PrefValues& values);

    // Fills `values` from `text`; on failure returns false with `problem` naming the JSON path
    // and what is wrong, and leaves `values` empty.
    static bool Decode(std::string_view text, PrefValues& values, std::string& problem);
};

}  // namespace platform
