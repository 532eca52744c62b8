#pragma once
// Values as the analytics events write them in names and debug lines: integers in plain
// decimal, booleans as "True"/"False", floats in the shortest default form, ad types and frame
// rate classes by member name.
#include <string>

#include "services/ads/EAdType.h"
#include "services/performance/EFPSClass.h"

class CAnalyticsValueText {
public:
    static std::string Of(int value) { return std::to_string(value); }
    static std::string Of(bool value) { return value ? "True" : "False"; }
    static std::string Of(float value);
    static std::string Of(EAdType value);
    static std::string Of(EFPSClass value);
};
