/*
 * Converts single values to and from the text held in an XML element. The public overloads mostly
 * forward to one template for integers and one for floating point, passing the type's description
 * for the error text. Parsing trims first, except for strings, and then requires the whole
 * remaining text to be used up. On failure the caller's value stays as it was and `problem` quotes
 * the untrimmed text.
 */
#include "platform/storage/XmlValueText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Numbers may carry a leading '+', which from_chars does not take.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars rejects it; stripped, it would
    // pass as -5. A lone "+" is kept too and fails the same way.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

template <class Int>
bool ParseInteger(std::string_view text, Int& value, const char* kind, std::string& problem) {
    const std::string_view digits = WithoutPlus(XmlValueText::Trim(text));
    Int parsed{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // Checked before the general test, which would call it a bad number: "3000000000" is well
    // formed but too large for a 32-bit int.
    if (ec == std::errc::result_out_of_range) {
        problem = "number " + Quoted(text) + " is out of range for " + kind;
        return false;
    }
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is compared as well: "12px" parses 12, leaves "px" and is refused.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        problem = "bad number " + Quoted(text) + " (expected " + kind + ")";
        return false;
    }
    value = parsed;
    return true;
}

template <class Float>
std::string FormatFloat(Float value) {
    // Non-finite values are spelled by hand because to_chars would give "nan" and "inf";
    // ParseFloat looks for these same spellings.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buffer[64];
    // Shortest form that reads back to the same value.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so `result.ptr` marks the end. The shortest form of a
    // double needs at most 24 characters, so the buffer cannot run out.
    return std::string(buffer, result.ptr);
}

template <class Float>
bool ParseFloat(std::string_view text, Float& value, const char* kind, std::string& problem) {
    const std::string_view trimmed = XmlValueText::Trim(text);
    // These names match by exact case; other text goes on to from_chars.
    if (trimmed == "INF" || trimmed == "+INF") {
        value = std::numeric_limits<Float>::infinity();
        return true;
    }
    if (trimmed == "-INF") {
        value = -std::numeric_limits<Float>::infinity();
        return true;
    }
    if (trimmed == "NaN") {
        value = std::numeric_limits<Float>::quiet_NaN();
        return true;
    }
    const std::string_view digits = WithoutPlus(trimmed);
    Float parsed{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed,
                                           std::chars_format::general);
    // For example "1e39" exceeds the largest float, about 3.4e38, yet reads well as a double.
    if (ec == std::errc::result_out_of_range) {
        problem = "number " + Quoted(text) + " is out of range for " + kind;
        return false;
    }
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        problem = "bad number " + Quoted(text) + " (expected " + kind + ")";
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace

// The result is a view into the caller's characters, so it must not outlive them. For " 12\n",
// first is 1 and last is 2, giving the 2 characters "12".
std::string_view XmlValueText::Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const auto first = text.find_first_not_of(Space);
    // Blank or empty text has to leave here, as substr throws when its start is npos.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(Space);
    return text.substr(first, last - first + 1);
}

std::string XmlValueText::Format(int value) { return std::to_string(value); }
std::string XmlValueText::Format(long long value) { return std::to_string(value); }
std::string XmlValueText::Format(float value) { return FormatFloat(value); }
std::string XmlValueText::Format(double value) { return FormatFloat(value); }
std::string XmlValueText::Format(bool value) { return value ? "true" : "false"; }

bool XmlValueText::Parse(std::string_view text, int& value, std::string& problem) {
    return ParseInteger(text, value, "an integer", problem);
}

bool XmlValueText::Parse(std::string_view text, long long& value, std::string& problem) {
    return ParseInteger(text, value, "a 64-bit integer", problem);
}

bool XmlValueText::Parse(std::string_view text, float& value, std::string& problem) {
    return ParseFloat(text, value, "a float", problem);
}

bool XmlValueText::Parse(std::string_view text, double& value, std::string& problem) {
    return ParseFloat(text, value, "a double", problem);
}

bool XmlValueText::Parse(std::string_view text, bool& value, std::string& problem) {
    const std::string_view trimmed = Trim(text);
    // 1 and 0 are read as well, though Format writes only the words.
    if (trimmed == "true" || trimmed == "1") {
        value = true;
    } else if (trimmed == "false" || trimmed == "0") {
        value = false;
    } else {
        problem = "bad bool " + Quoted(text) + " (expected true or false)";
        return false;
    }
    return true;
}

// Strings keep their surrounding white space and cannot fail, so `problem` goes unused.
bool XmlValueText::Parse(std::string_view text, std::string& value, std::string&) {
    value = std::string(text);
    return true;
}

}  // namespace platform
