/*
 * Turns a folder and a name into a parsed document and keeps it for later calls. Load checks the
 * name, looks in the cache, and only on a miss has ReadText fetch the text, from the embedded
 * table if one is set and otherwise from the root folder, for ContentJsonParser to parse. Changing
 * either source empties the cache, so a cached document always comes from the current one.
 */
#include "platform/scene/content/ContentLibrary.h"

#include "platform/scene/content/ContentJsonParser.h"
#include "platform/scene/content/EmbeddedFiles.h"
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
    // ".." is refused anywhere in the name, so "a..b" fails too, while a single dot as in
    // "Level.1" passes.
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        problem =
            "'" + std::string(name) + "' is not a content name (it may not hold '/', '\\' or '..')";
        return false;
    }
    return true;
}

void ContentLibrary::SetRoot(fs::path root) {
    // Documents already handed out live on through their shared pointers; only the next Load reads
    // from the new root.
    root_ = std::move(root);
    cache_.clear();
}

void ContentLibrary::UseEmbedded(const EmbeddedFiles* files) {
    // Only the pointer is kept, so the table has to outlive its use here.
    embedded_ = files;
    cache_.clear();
}

bool ContentLibrary::ReadText(std::string_view folder, std::string_view name, std::string& text,
                              std::string& problem) const {
    // A document at the top of the content folder has no folder.
    const std::string relative =
        (folder.empty() ? std::string() : std::string(folder) + "/") + std::string(name) + ".json";
    // With a table set the disk is never tried, even for a path the table lacks.
    if (embedded_) {
        const std::optional<std::string_view> found = embedded_->Find(relative);
        if (!found) {
            problem = "no such file (the page's content has no " + relative + ")";
            return false;
        }
        text.assign(*found);
        return true;
    }
    const fs::path file = root_ / relative;
    // Read with the system's calls rather than a file stream: the browser build links no
    // iostreams.
    const AtomicFile::ReadStatus read = AtomicFile::Read(file, text, problem);
    // Only a missing file gets this wording; for other failures the problem stays as Read left it.
    if (read == AtomicFile::ReadStatus::Missing) {
        problem = "no such file (looked for " + file.string() + ")";
    }
    return read == AtomicFile::ReadStatus::Ok;
}

std::string ContentLibrary::DisplayPath(std::string_view folder, std::string_view name) const {
    // A root written with a trailing slash, "content/", has an empty filename; its parent path is
    // "content", which gives the name wanted.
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
    // An empty folder gives "/Name". IsLoaded builds its key the same way, and the two must stay
    // alike.
    const std::string key = std::string(folder) + "/" + std::string(name);
    if (auto cached = cache_.find(key); cached != cache_.end()) return cached->second;

    auto document = std::make_shared<ContentDocument>();
    document->Name = std::string(name);
    document->DisplayPath = DisplayPath(folder, name);
    std::string text;
    // A failure returns before anything is cached, so the next Load of the same name reads the
    // file again.
    if (!ReadText(folder, name, text, problem) ||
        !ContentJsonParser::Parse(text, document->Root, problem)) {
        error = document->DisplayPath + ": " + problem;
        return nullptr;
    }
    cache_.emplace(key, document);
    return document;
}

}  // namespace platform
