/*
 * Turns the scene index document into an ordered list of names and answers lookups between a name
 * and its position. Loading checks the whole list and puts every problem in the report before it
 * touches the stored names. Only a list without new errors replaces the old one, so a failed load
 * leaves existing indices as they were.
 */
#include "platform/scene/content/SceneCatalog.h"

#include <algorithm>

#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/JsonFieldReader.h"

namespace platform {

bool SceneCatalog::LoadIndex(ContentLibrary& library, ContentReport& report) {
    std::string error;
    auto document = library.Load("scenes", "index", error);
    if (!document) {
        report.Error("scene index: " + error);
        return false;
    }
    const JsonLocation top{document->DisplayPath, ""};
    JsonFieldReader reader(document->Root, top, report);
    if (!document->Root.is_object() || !reader.Has("scenes")) {
        report.Error(top, "expected { \"scenes\": [\"Startup\", \"Level1\", ...] }");
        return false;
    }
    // The report may already hold errors from earlier work, so success means that the count has
    // not grown.
    const std::size_t errors_before = report.Errors().size();
    std::vector<std::string> names;
    reader.Read("scenes", names);
    reader.WarnUnread();
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string problem;
        if (!ContentLibrary::IsValidName(names[i], problem)) {
            report.Error(top.Key("scenes").Index(i), problem);
        } else if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i),
                             names[i]) != names.begin() + static_cast<std::ptrdiff_t>(i)) {
            // Only entries before i are searched: for A, B, A the error lands on index 2.
            report.Error(top.Key("scenes").Index(i), "'" + names[i] + "' is listed twice");
        }
    }
    if (report.Errors().size() != errors_before) return false;
    names_ = std::move(names);
    return true;
}

const std::string* SceneCatalog::NameAt(int index) const {
    // Checked while still signed, because -1 cast to size_t would become a huge index.
    if (index < 0 || index >= Count()) return nullptr;
    return &names_[static_cast<std::size_t>(index)];
}

int SceneCatalog::IndexOf(std::string_view name) const {
    auto found = std::find(names_.begin(), names_.end(), name);
    return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

}  // namespace platform
