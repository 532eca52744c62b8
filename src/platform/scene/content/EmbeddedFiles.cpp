/*
 * Finds a file by binary search, which works only if the table is sorted the way string_view
 * compares, byte by byte.
 */
#include "platform/scene/content/EmbeddedFiles.h"

#include <algorithm>

namespace platform {

std::optional<std::string_view> EmbeddedFiles::Find(std::string_view path) const {
    const auto found = std::lower_bound(
        files_.begin(), files_.end(), path,
        [](const EmbeddedFile& file, std::string_view wanted) { return file.Path < wanted; });
    // A missing path lands on the next greater one or the end.
    if (found == files_.end() || found->Path != path) return std::nullopt;
    return std::string_view(found->Text, found->Size);
}

}  // namespace platform
