#include "platform/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SweepAndPrune::Remap(const std::vector<std::uint32_t>& remap) {
    std::size_t kept = 0;
    for (const Item& item : items_) {
        const std::uint32_t slot = item.Slot < remap.size() ? remap[item.Slot] : Removed;
        if (slot != Removed) items_[kept++] = {item.Min, item.Max, slot};
    }
    items_.resize(kept);
}

void SweepAndPrune::Refresh(const std::vector<Aabb>& bounds) {
    for (std::uint32_t slot = static_cast<std::uint32_t>(items_.size()); slot < bounds.size();
         ++slot) {
        items_.push_back({0.0f, 0.0f, slot});
    }
    ChooseAxis(bounds);
    for (Item& item : items_) {
        item.Min = bounds[item.Slot].Min[axis_];
        item.Max = bounds[item.Slot].Max[axis_];
    }
    Sort();
}

// The axis along which the centres spread most separates the most pairs. A clearly better
// axis is needed to switch, since a switch costs a full sort. Boxes parked at infinity (see
// PhysicsWorld) have no centre to count, and doubles keep far-out boxes from overflowing.
void SweepAndPrune::ChooseAxis(const std::vector<Aabb>& bounds) {
    glm::dvec3 sum(0.0);
    glm::dvec3 sum_sq(0.0);
    std::size_t counted = 0;
    for (const Aabb& b : bounds) {
        const glm::dvec3 c = glm::dvec3(b.Min) * 0.5 + glm::dvec3(b.Max) * 0.5;
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) continue;
        sum += c;
        sum_sq += c * c;
        ++counted;
    }
    if (counted < 2) return;
    const double n = static_cast<double>(counted);
    const glm::dvec3 variance = sum_sq / n - (sum / n) * (sum / n);
    int best = axis_;
    for (int axis = 0; axis < 3; ++axis) {
        if (variance[axis] > variance[best]) best = axis;
    }
    constexpr float SwitchFactor = 1.5f;
    if (best != axis_ && variance[best] > variance[axis_] * SwitchFactor) axis_ = best;
}

// Insertion sort on last step's order, abandoned for a full sort when the boxes moved so much
// (a new scene, an axis switch) that it would turn quadratic.
void SweepAndPrune::Sort() {
    const std::size_t n = items_.size();
    const std::size_t budget = 8 * n + 64;
    std::size_t shifts = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const Item item = items_[i];
        std::size_t j = i;
        while (j > 0 && items_[j - 1].Min > item.Min) {
            items_[j] = items_[j - 1];
            --j;
            if (++shifts > budget) {
                items_[j] = item;
                std::sort(items_.begin(), items_.end(),
                          [](const Item& a, const Item& b) { return a.Min < b.Min; });
                return;
            }
        }
        items_[j] = item;
    }
}

}  // namespace platform
