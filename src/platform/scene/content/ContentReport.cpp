/*
 * Builds JSON paths step by step and gathers the problems found at them. The overloads that take a
 * location turn it into text and pass it to the text overloads, which add the context notes, log
 * the message and store it, so the log and the lists hold the same words.
 */
#include "platform/scene/content/ContentReport.h"

#include "platform/core/Log.h"

namespace platform {

JsonLocation JsonLocation::Key(std::string_view key) const {
    std::string escaped;
    escaped.reserve(key.size());
    for (char c : key) {
        // Going character by character keeps the '~' of an escape from being escaped again:
        // "a/b~c" becomes "a~1b~0c".
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return {File, Pointer + "/" + escaped};
}

JsonLocation JsonLocation::Index(std::size_t index) const {
    return {File, Pointer + "/" + std::to_string(index)};
}

std::string JsonLocation::Describe() const {
    return Pointer.empty() ? File : File + ": " + Pointer;
}

void ContentReport::Error(const JsonLocation& where, std::string_view problem) {
    Error(where.Describe() + ": " + std::string(problem));
}

std::string ContentReport::JoinedErrors() const {
    std::string joined;
    for (const std::string& error : errors_) joined += (joined.empty() ? "" : "; ") + error;
    return joined;
}

std::string ContentReport::WithContext(std::string text) const {
    // Innermost context first: with "A" pushed and then "B", "bad value" becomes "bad value (B)
    // (A)".
    for (auto it = contexts_.rbegin(); it != contexts_.rend(); ++it) text += " (" + *it + ")";
    return text;
}

void ContentReport::Error(std::string text) {
    text = WithContext(std::move(text));
    Log::Error(text);
    errors_.push_back(std::move(text));
}

void ContentReport::Warning(const JsonLocation& where, std::string_view problem) {
    Warning(where.Describe() + ": " + std::string(problem));
}

void ContentReport::Warning(std::string text) {
    text = WithContext(std::move(text));
    Log::Warning(text);
    warnings_.push_back(std::move(text));
}

}  // namespace platform
