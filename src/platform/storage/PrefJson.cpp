#include "platform/storage/PrefJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/scene/content/ContentJsonParser.h"

namespace platform {

namespace {

// The content's JSON type, so that the browser build holds one copy of nlohmann's code rather
// than one per object type. Its members keep the file's order; Decode sorts them into the map.
using json = ContentJson;

constexpr const char* FormatName = "carryon-prefs";

// The text of one JSON value as the file holds it. Invalid UTF-8 in a string is replaced rather
// than throwing in the middle of a frame.
std::string JsonText(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The double to write for a float. The float widened to double is exact, but reads as
// 0.800000011920929; the double of the float's shortest decimal text (0.8), which narrows back
// to the same float bits, reads as the player set it. Found with printf rather than to_chars,
// which the browser's library lacks for floats, so that both targets write the same file.
double DoubleFor(float value) {
    char text[32];
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double shortest = std::strtod(text, nullptr);
        // Finite values only (the caller writes the others as text); -0 prints as "-0".
        if (static_cast<float>(shortest) == value) return shortest;
    }
    return static_cast<double>(value);
}

json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return DoubleFor(value);
}

struct StoredForm {
    const char* Type;
    json Value;
};

StoredForm StoredFormOf(const PrefValue& value) {
    struct Visitor {
        StoredForm operator()(int v) const { return {"int", v}; }
        StoredForm operator()(float v) const { return {"float", FloatToJson(v)}; }
        StoredForm operator()(const std::string& v) const { return {"string", v}; }
    };
    return std::visit(Visitor{}, value);
}

// One member of "values", indented as the rest of the file:
//     "Coins": {
//       "type": "int",
//       "value": 120
//     }
void AppendEntry(const std::string& key, const PrefValue& value, std::string& text) {
    const StoredForm form = StoredFormOf(value);
    text += "    " + JsonText(key) + ": {\n      \"type\": \"" + form.Type +
            "\",\n      \"value\": " + JsonText(form.Value) + "\n    }";
}

// A JSON pointer to a member, so an error names the exact place in the file.
std::string MemberPath(const std::string& parent, const std::string& key) {
    std::string path = parent + "/";
    for (const char c : key) {
        if (c == '~')
            path += "~0";
        else if (c == '/')
            path += "~1";
        else
            path += c;
    }
    return path;
}

bool Fail(std::string& problem, const std::string& path, const std::string& what) {
    problem = (path.empty() ? std::string("/") : path) + ": " + what;
    return false;
}

bool DecodeInt(const json& value, const std::string& path, PrefValue& out, std::string& problem) {
    if (!value.is_number_integer()) return Fail(problem, path, "expected an integer");
    // Signed and unsigned numbers both fit in a long long when they can fit in an int.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return Fail(problem, path, "integer out of range");
    }
    const long long v = value.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return Fail(problem, path, "integer out of range");
    }
    out = static_cast<int>(v);
    return true;
}

bool DecodeFloat(const json& value, const std::string& path, PrefValue& out, std::string& problem) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "nan")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (text == "inf")
            out = std::numeric_limits<float>::infinity();
        else if (text == "-inf")
            out = -std::numeric_limits<float>::infinity();
        else
            return Fail(problem, path, "expected a number, \"inf\", \"-inf\" or \"nan\"");
        return true;
    }
    if (!value.is_number()) return Fail(problem, path, "expected a number");
    const double v = value.get<double>();
    constexpr double Max = std::numeric_limits<float>::max();
    // Below half a step above the largest float, a number still rounds to it (3.4028235e38
    // does); from that midpoint on it would round to infinity.
    constexpr double RoundsToMax = 0x1p128 - 0x1p103;
    if (std::fabs(v) >= RoundsToMax) return Fail(problem, path, "number out of float range");
    out = static_cast<float>(std::clamp(v, -Max, Max));
    return true;
}

bool DecodeEntry(const json& entry, const std::string& path, PrefValue& out, std::string& problem) {
    if (!entry.is_object()) return Fail(problem, path, "expected an object with type and value");
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
        return Fail(problem, path + "/type", "expected \"int\", \"float\" or \"string\"");
    }
    const auto value = entry.find("value");
    if (value == entry.end()) return Fail(problem, path + "/value", "missing");
    const std::string value_path = path + "/value";
    const std::string& name = type->get_ref<const std::string&>();
    if (name == "int") return DecodeInt(*value, value_path, out, problem);
    if (name == "float") return DecodeFloat(*value, value_path, out, problem);
    if (name == "string") {
        if (!value->is_string()) return Fail(problem, value_path, "expected a string");
        out = value->get<std::string>();
        return true;
    }
    return Fail(problem, path + "/type",
                "unknown type \"" + name + "\" (expected \"int\", \"float\" or \"string\")");
}

// Read with the content files' parser: the same rules (no key twice, a bounded nesting), an error
// that names its line, column and path instead of a throw, and one copy of nlohmann's parsing
// code in the browser build.
bool ParseJson(std::string_view text, json& root, std::string& problem) {
    std::string error;
    if (ContentJsonParser::Parse(text, root, error)) return true;
    problem = "not valid JSON: " + error;
    return false;
}

bool DecodeHeader(const json& root, std::string& problem) {
    if (!root.is_object()) return Fail(problem, "", "expected an object");
    const auto format = root.find("format");
    if (format == root.end() || *format != FormatName) {
        return Fail(problem, "/format", std::string("expected \"") + FormatName + "\"");
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) {
        return Fail(problem, "/version", "expected an integer");
    }
    if (*version != PrefJson::Version) {
        return Fail(problem, "/version",
                    "version " + version->dump() + " is not the one this build reads (" +
                        std::to_string(PrefJson::Version) + ")");
    }
    const auto values = root.find("values");
    if (values == root.end() || !values->is_object()) {
        return Fail(problem, "/values", "expected an object");
    }
    return true;
}

}  // namespace

// Written entry after entry, so a save costs as much as the file is long: a JSON object that
// keeps its keys in order (the header first) would search itself for every key it is given.
std::string PrefJson::Encode(const PrefValues& values) {
    std::string text = std::string("{\n  \"format\": \"") + FormatName +
                       "\",\n  \"version\": " + std::to_string(Version) + ",\n  \"values\": {";
    const char* separator = "\n";
    for (const auto& [key, value] : values) {
        text += separator;
        AppendEntry(key, value, text);
        separator = ",\n";
    }
    text += values.empty() ? "}\n}\n" : "\n  }\n}\n";
    return text;
}

bool PrefJson::Decode(std::string_view text, PrefValues& values, std::string& problem) {
    values.clear();
    json root;
    if (!ParseJson(text, root, problem)) return false;
    if (!DecodeHeader(root, problem)) return false;
    PrefValues decoded;
    for (const auto& [key, entry] : root["values"].items()) {
        PrefValue value;
        if (!DecodeEntry(entry, MemberPath("/values", key), value, problem)) return false;
        decoded.emplace(key, std::move(value));
    }
    values = std::move(decoded);
    return true;
}

}  // namespace platform
