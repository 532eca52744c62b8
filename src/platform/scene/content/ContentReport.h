#pragma once
// Where a value sits in content (file and JSON path), and the problems found while reading it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A place in a content file: "content/scenes/Level1.json" and "/objects/3/components/CRunner".
struct JsonLocation {
    std::string File;
    std::string Pointer;  // JSON pointer; empty for the document itself

    JsonLocation Key(std::string_view key) const;  // escapes '~' and '/' as JSON pointers do
    JsonLocation Index(std::size_t index) const;
    // "file: /pointer" (just "file" at the document itself).
    std::string Describe() const;
};

// Errors make the content unusable (a scene with one is not kept); warnings do not. Each is also
// written to the debug log as it is found.
class ContentReport {
public:
    void Error(const JsonLocation& where, std::string_view problem);
    void Error(std::string text);
    void Warning(const JsonLocation& where, std::string_view problem);
    void Warning(std::string text);

    // While a template is built, its problems also say where it was used.
    void PushContext(std::string context) { contexts_.push_back(std::move(context)); }
    void PopContext() { contexts_.pop_back(); }
    // The template note an error would get now; references keep it for when they resolve.
    std::string ContextSuffix() const { return WithContext({}); }

    bool HasErrors() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    // The errors in one text, "; " between them (empty without any).
    std::string JoinedErrors() const;
    const std::vector<std::string>& Warnings() const { return warnings_; }

private:
    std::string WithContext(std::string text) const;

    std::vector<std::string> contexts_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace platform
