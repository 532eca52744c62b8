/*
 * Collects draw items into an opaque and a transparent list and orders each by its own rule. Sort
 * must follow the last Add, and batches are then runs of neighbouring items for which SameBatch
 * holds.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <functional>

namespace platform {

void DrawList::Clear() {
    opaque_.clear();
    transparent_.clear();
}

void DrawList::Add(const DrawItem& item, bool transparent) {
    (transparent ? transparent_ : opaque_).push_back(item);
}

bool DrawList::SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.Material == b.Material && a.Mesh == b.Mesh;
}

void DrawList::Sort() {
    // Near to far inside a batch lets the depth test skip hidden fragments early.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        // std::less gives a consistent order even for pointers to unrelated objects, which a plain
        // < does not promise.
        const std::less<const void*> before;
        if (a.Slot != b.Slot) return a.Slot < b.Slot;
        if (a.Material != b.Material) return before(a.Material, b.Material);
        if (a.Mesh != b.Mesh) return before(a.Mesh, b.Mesh);
        return a.Depth < b.Depth;
    });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.Depth > b.Depth; });
}

}  // namespace platform
