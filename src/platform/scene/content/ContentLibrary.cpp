#include "platform/scene/content/ContentLibrary.h"

#include <fstream>
#include <sstream>

#include "platform/scene/content/ContentJsonParser.h"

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
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = document->DisplayPath + ": no such file (looked for " + file.string() + ")";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (std::string problem; !ContentJsonParser::Parse(text.str(), document->Root, problem)) {
        error = document->DisplayPath + ": " + problem;
        return nullptr;
    }
    cache_.emplace(key, document);
    return document;
}

}  // namespace platform
