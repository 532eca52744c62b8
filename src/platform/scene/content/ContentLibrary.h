#pragma once
// Loads content documents (JSON) by folder and name from the content root, once each:
// "templates", "Suitcase" is <root>/templates/Suitcase.json.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

class EmbeddedFiles;

// Keys keep the order of the file: components are created in the order they are written.
using ContentJson = nlohmann::ordered_json;

struct ContentDocument {
    std::string Name;         // "Suitcase"
    std::string DisplayPath;  // "content/templates/Suitcase.json", as messages name it
    ContentJson Root;
};

class ContentLibrary {
public:
    // Without a root, "content" in the working folder until the host sets the one it found
    // (the host's data folders know where content lives).
    ContentLibrary();
    explicit ContentLibrary(std::filesystem::path root);

    // The library of the running game.
    static ContentLibrary& Default();
    // A name may not pick a path: no '/', '\', "..", and not empty.
    static bool IsValidName(std::string_view name, std::string& problem);

    void SetRoot(std::filesystem::path root);  // also forgets every loaded document
    // Reads the documents from files built into the program instead of the root folder (the
    // browser page's content); null goes back to the folder. Forgets every loaded document.
    void UseEmbedded(const EmbeddedFiles* files);
    const std::filesystem::path& Root() const { return root_; }

    // The document, loaded on first use; null with `error` set (naming the file) when the name
    // is not valid, the file is missing or it does not read (see ContentJsonParser).
    std::shared_ptr<const ContentDocument> Load(std::string_view folder, std::string_view name,
                                                std::string& error);
    // "content/templates/Suitcase.json" for messages.
    std::string DisplayPath(std::string_view folder, std::string_view name) const;
    // Whether the document has been loaded (and parsed) since the last Clear.
    bool IsLoaded(std::string_view folder, std::string_view name) const {
        return cache_.contains(std::string(folder) + "/" + std::string(name));
    }
    void Clear() { cache_.clear(); }

private:
    // The document's text into `text`; false with `problem` set when it cannot be had.
    bool ReadText(std::string_view folder, std::string_view name, std::string& text,
                  std::string& problem) const;

    std::filesystem::path root_;
    const EmbeddedFiles* embedded_ = nullptr;
    std::map<std::string, std::shared_ptr<const ContentDocument>, std::less<>> cache_;
};

}  // namespace platform
