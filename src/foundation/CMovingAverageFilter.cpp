/*
 * Averages a sliding window of samples, summed afresh on each Compute().
 */
#include "foundation/CMovingAverageFilter.h"

void CMovingAverageFilter::SetLength(int ma_length) {
    MALength = ma_length;
    Samples.clear();
}

void CMovingAverageFilter::AddSample(const platform::Vec3& val) {
    Samples.push_back(val);
    // With length 3, a fourth sample pushes out the first; a length of 0 or less keeps the window
    // empty.
    if (static_cast<long long>(Samples.size()) > MALength) Samples.erase(Samples.begin());
}

platform::Vec3 CMovingAverageFilter::Compute() const {
    if (Samples.empty()) return platform::Vec3(0.0f);
    platform::Vec3 sum(0.0f);
    for (auto it = Samples.rbegin(); it != Samples.rend(); ++it) sum += *it;
    return sum / static_cast<float>(Samples.size());
}
