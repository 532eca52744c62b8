/*
 * Each member method appends a key and its value to one growing string and returns the writer, so
 * calls chain in output order. The string starts with an open brace and is never closed in place:
 * Finished() adds the closing brace to a copy, so a writer can be read and then extended. Keys are
 * not compared, so one given twice appears twice.
 */
#include "platform/sdk/analytics/JsonLineWriter.h"

#include <cmath>
#include <cstdio>

namespace platform {

JsonLineWriter& JsonLineWriter::Text(std::string_view key, std::string_view value) {
    Key(key);
    Quoted(value);
    return *this;
}

JsonLineWriter& JsonLineWriter::Int(std::string_view key, int value) {
    Key(key);
    text_ += std::to_string(value);
    return *this;
}

JsonLineWriter& JsonLineWriter::Number(std::string_view key, float value) {
    // Checked before Key(), because Null() writes the key itself; a later check would write it
    // twice.
    if (!std::isfinite(value)) return Null(key);
    Key(key);
    char digits[32];
    // Nine significant digits give every float back exactly.
    std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(value));
    text_ += digits;
    return *this;
}

JsonLineWriter& JsonLineWriter::Bool(std::string_view key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
    return *this;
}

JsonLineWriter& JsonLineWriter::Null(std::string_view key) {
    Key(key);
    text_ += "null";
    return *this;
}

// The variant holds one alternative at a time, so at most one test matches; the empty monostate
// falls through to null.
JsonLineWriter& JsonLineWriter::Value(std::string_view key, const SdkValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) return Bool(key, *b);
    if (const auto* i = std::get_if<int>(&value)) return Int(key, *i);
    if (const auto* f = std::get_if<float>(&value)) return Number(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) return Text(key, *s);
    return Null(key);
}

JsonLineWriter& JsonLineWriter::Object(std::string_view key, const JsonLineWriter& inner) {
    Key(key);
    text_ += inner.Finished();
    return *this;
}

// The pairs keep their order, and an empty map still gives {} because the inner writer starts with
// its brace.
JsonLineWriter& JsonLineWriter::Params(std::string_view key, const SdkParams& params) {
    JsonLineWriter inner;
    for (const SdkParam& param : params) inner.Value(param.Name, param.Value);
    return Object(key, inner);
}

JsonLineWriter& JsonLineWriter::TextList(std::string_view key,
                                         const std::vector<std::string>& values) {
    Key(key);
    text_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text_ += ',';
        Quoted(values[i]);
    }
    text_ += ']';
    return *this;
}

void JsonLineWriter::Key(std::string_view key) {
    // A size of 1 means only the opening brace is there, so the first member gets no comma: {"a":1
    // and then ,"b":2.
    if (text_.size() > 1) text_ += ',';
    Quoted(key);
    text_ += ':';
}

void JsonLineWriter::Quoted(std::string_view text) {
    text_ += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters below; as unsigned they are copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (c == '\n') {
            text_ += "\\n";
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            text_ += escaped;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
}

}  // namespace platform
