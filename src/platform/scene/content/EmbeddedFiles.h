#pragma once
// Files built into the program: the browser page carries its content this way, so it needs no
// file system (and none of the script that emulates one). A table of relative paths
// ("templates/Suitcase.json") and their texts, sorted by path.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

struct EmbeddedFile {
    const char* Path;
    const char* Text;
    std::size_t Size;
};

class EmbeddedFiles {
public:
    // `files` sorted by path.
    explicit EmbeddedFiles(std::span<const EmbeddedFile> files) : files_(files) {}

    // The file's text; none when the table has no such path.
    std::optional<std::string_view> Find(std::string_view path) const;
    std::size_t Count() const { return files_.size(); }

private:
    std::span<const EmbeddedFile> files_;
};

// The content folder built into the page (web/pack-content.js generates it).
const EmbeddedFiles& EmbeddedContent();

}  // namespace platform
