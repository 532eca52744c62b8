/*
 * Places the active children of an object side by side in its RectTransform. LateUpdate compares
 * the present children and sizes with what the last LayOut recorded, and lays out again only on a
 * difference. LayOut measures first and positions second, since the start of a centred row depends
 * on the total width.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void HorizontalLayoutGroup::Awake() {
    rect_ = Ref<RectTransform>(GetComponent<RectTransform>());
    if (!rect_) Log::Error("HorizontalLayoutGroup on '" + Name() + "': needs a RectTransform");
}

void HorizontalLayoutGroup::ReadFields(FieldReader& fields) {
    fields.Read("Spacing", Spacing);
    fields.Read("Padding", Padding);
    fields.Read("ChildControlWidth", ChildControlWidth);
    fields.Read("ChildControlHeight", ChildControlHeight);
}

void HorizontalLayoutGroup::LateUpdate() {
    if (ChangedSinceLastLayout()) LayOut();
}

void HorizontalLayoutGroup::Gather(std::vector<RectTransform*>& out) const {
    out.clear();
    const SceneObject& row = GetSceneObject();
    for (std::size_t i = 0; i < row.ChildCount(); ++i) {
        SceneObject& child = row.GetChild(i);
        if (!child.ActiveSelf()) continue;
        if (RectTransform* rect = child.GetComponent<RectTransform>()) out.push_back(rect);
    }
}

bool HorizontalLayoutGroup::ChangedSinceLastLayout() {
    const RectTransform* rect = rect_.Get();
    if (!rect) return false;
    // laid_out_size_ starts at -1 on both axes, so a row of ordinary size is laid out the first
    // time.
    if (rect->Size() != laid_out_size_) return true;
    Gather(children_);
    if (children_.size() != placed_.size()) return true;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Order counts too: swapping two children of equal size changes the pointers and triggers
        // a layout.
        if (!(Placed{children_[i], children_[i]->Size()} == placed_[i])) return true;
    }
    return false;
}

void HorizontalLayoutGroup::LayOut() {
    const RectTransform* rect = rect_.Get();
    if (!rect) return;
    Gather(children_);
    const Vec2 row = rect->Size();
    const float left = Padding.x, right = Padding.y, top = Padding.z, bottom = Padding.w;
    const Vec2 inner(row.x - left - right, row.y - top - bottom);
    const float gaps = Spacing * static_cast<float>(children_.empty() ? 0 : children_.size() - 1);
    // A row 320 wide with 10 of padding on each side, Spacing 15 and three children gives (300 -
    // 30) / 3 = 90 each.
    const float shared =
        children_.empty() ? 0.0f : (inner.x - gaps) / static_cast<float>(children_.size());

    // The children's sizes first: without control of the width, the row is centred.
    float widths = 0.0f;
    placed_.clear();
    for (RectTransform* child : children_) {
        Vec2 size = child->Size();
        if (ChildControlWidth) size.x = std::max(shared, 0.0f);
        if (ChildControlHeight) size.y = std::max(inner.y, 0.0f);
        placed_.push_back({child, size});
        widths += size.x;
    }
    // In the same row, three children keeping widths of 50 start at 10 + 0.5 * (300 - 30 - 150) =
    // 70.
    float x = left + (ChildControlWidth ? 0.0f : 0.5f * (inner.x - gaps - widths));
    const float middle = 0.5f * (bottom - top);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        RectTransform& child = *children_[i];
        const Vec2 size = placed_[i].Size;
        // With both anchors at one point the parent adds nothing to the size, so SizeDelta is the
        // size itself and matches placed_ at the next comparison.
        child.SetAnchorMin({0.0f, 0.5f});
        child.SetAnchorMax({0.0f, 0.5f});
        child.SetSizeDelta(size);
        const Vec2 pivot = child.Pivot();
        // x is the child's left edge, but the position is its pivot's: a child 90 wide at x = 10
        // with pivot 0.5 goes to 55.
        child.SetAnchoredPosition({x + pivot.x * size.x, middle + (pivot.y - 0.5f) * size.y});
        x += size.x + Spacing;
    }
    laid_out_size_ = row;
}

}  // namespace platform
