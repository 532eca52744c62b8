#include "platform/scene/content/ContentLibrary.h"

#include "platform/scene/content/ContentJsonParser.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

namespace fs = std::filesystem;

ContentLibrary::ContentLibrary() : root_("content") {}
ContentLibrary::ContentLibrary(fs::path root) : root_(std::move(root)) {}

ContentLibrary& ContentLibrary::Default() {
    static ContentLibrary library;
    return library;
}

bool ContentLibrary::IsValidName(std::string_view name, std::string& problem) {
    if (name.empty()) {
        problem = "empty content name";
        return false;
    }
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        problem =
            "'" + std::string(name) + "' is not a content name (it may not hold '/', '\\' or '..')";
        return false;
    }
    return true;
}

void ContentLibrary::SetRoot(fs::path root) {
    root_ = std::move(root);
    cache_.clear();
}

std::string ContentLibrary::DisplayPath(std::string_view folder, std::string_view name) const {
    const fs::path root_name =
        root_.filename().empty() ? root_.parent_path().filename() : root_.filename();
    return (root_name / folder / (std::string(name) + ".json")).generic_string();
}

std::shared_ptr<const ContentDocument> ContentLibrary::Load(std::string_view folder,
                                                            std::string_view name,
                                                            std::string& error) {
    std::string problem;
    if (!IsValidName(name, problem)) {
        error = problem;
        return nullptr;
    }
    const std::string key = std::string(folder) + "/" + std::string(name);
    if (auto cached = cache_.find(key); cached != cache_.end()) return cached->second;

    auto document = std::make_shared<ContentDocument>();
    document->Name = std::string(name);
    document->DisplayPath = DisplayPath(folder, name);
    const fs::path file = root_ / folder / (std::string(name) + ".json");
    // Read with the system's calls rather than a file stream: the browser build links no
    // iostreams.
    std::string text;
    const AtomicFile::ReadStatus read = AtomicFile::Read(file, text, problem);
    if (read == AtomicFile::ReadStatus::Missing) {
        problem = "no such file (looked for " + file.string() + ")";
    }
    if (read != AtomicFile::ReadStatus::Ok ||
        !ContentJsonParser::Parse(text, document->Root, problem)) {
        error = document->DisplayPath + ": " + problem;
        return nullptr;
    }
    cache_.emplace(key, document);
    return document;
}

}  // namespace platform
