#pragma once
// The broadphase: finds the pairs of boxes whose bounds overlap by sorting their extents along
// the axis of largest spread and sweeping once. The order is kept from step to step, so boxes
// that moved a little re-sort in close to linear time.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/BoxMath.h"

namespace platform {

class SweepAndPrune {
public:
    static constexpr std::uint32_t Removed = std::numeric_limits<std::uint32_t>::max();

    // The slots were compacted: `remap[old]` is the new slot, or Removed. Survivors keep their
    // relative order, and every slot added since the last FindPairs comes after them.
    void Remap(const std::vector<std::uint32_t>& remap);

    // Calls `on_pair(a, b)` once for each pair of slots whose bounds overlap, where
    // `bounds[slot]` holds every slot's box for this step.
    template <class OnPair>
    void FindPairs(const std::vector<Aabb>& bounds, OnPair&& on_pair);

    int Axis() const { return axis_; }

private:
    struct Item {
        float Min;
        float Max;
        std::uint32_t Slot;
    };
    void Refresh(const std::vector<Aabb>& bounds);
    void ChooseAxis(const std::vector<Aabb>& bounds);
    void Sort();

    std::vector<Item> items_;  // holds exactly the slots [0, items_.size())
    int axis_ = 2;
};

template <class OnPair>
void SweepAndPrune::FindPairs(const std::vector<Aabb>& bounds, OnPair&& on_pair) {
    Refresh(bounds);
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Item& a = items_[i];
        const Aabb& box_a = bounds[a.Slot];
        for (std::size_t j = i + 1; j < n && items_[j].Min < a.Max; ++j) {
            const std::uint32_t b = items_[j].Slot;
            if (box_a.Overlaps(bounds[b])) on_pair(a.Slot, b);
        }
    }
}

}  // namespace platform
