#pragma once
// The text form of single values inside XML records: numbers in the invariant (C locale) form,
// floats as the shortest text that reads back to the same value (INF, -INF, NaN for the
// non-finite ones), bools as true/false. Reading trims surrounding white space, as XML does.
#include <string>
#include <string_view>

namespace platform {

class XmlValueText {
public:
    static std::string Format(int value);
    static std::string Format(long long value);
    static std::string Format(float value);
    static std::string Format(double value);
    static std::string Format(bool value);
    static std::string Format(const std::string& value) { return value; }

    // Each returns false with `problem` saying what the text should have been.
    static bool Parse(std::string_view text, int& value, std::string& problem);
    static bool Parse(std::string_view text, long long& value, std::string& problem);
    static bool Parse(std::string_view text, float& value, std::string& problem);
    static bool Parse(std::string_view text, double& value, std::string& problem);
    static bool Parse(std::string_view text, bool& value, std::string& problem);
    static bool Parse(std::string_view text, std::string& value, std::string& problem);

    static std::string_view Trim(std::string_view text);
};

}  // namespace platform
