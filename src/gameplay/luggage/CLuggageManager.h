#pragma once
// The runner's suitcase stack: an ordered line, index 0 nearest the runner. Decides where a
// collected suitcase goes, which one takes the next item, and which fall off when one is hit or
// handed to a conveyor. Each suitcase's order index equals its place in the list, since removals
// always take a tail of it.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

class CLuggage;
class CPlayer;

class CLuggageManager {
public:
    explicit CLuggageManager(CPlayer& player);

    void OnCollectLuggage(CLuggage& luggage, const platform::Vec3& spline_tangent);
    // The suitcase that takes the next item; null when the stack is empty or all of it is full.
    CLuggage* GetCurrentFillingLuggage();
    // The hit suitcase and every one after it fall off.
    void DropLuggagesAfterCurshedLuggage(CLuggage& crushed_luggage,
                                         const platform::Vec3& spline_tangent);
    void DropAllLuggages(const platform::Vec3& spline_tangent);
    // The given suitcase leaves for a conveyor; every one after it falls off.
    void DropLuggage2Conveyner(CLuggage& crushed_luggage, const platform::Vec3& spline_tangent);

    const std::vector<platform::Ref<CLuggage>>& GetCollectedLuggages() const {
        return CollectedLuggages;
    }
    int GetCollectLuggagesCount() const { return static_cast<int>(CollectedLuggages.size()); }
    int GetCurrentFillLuggageIndex() const { return CurrentFillLuggageIndex; }

private:
    // A suitcase at or beyond the level-end conveyor is never stacked.
    static bool IsBeyondLevelEnd(const CLuggage& luggage);
    // Where the next suitcase goes, in the runner's frame.
    platform::Vec3 NextTargetLocalPosition(const CLuggage& luggage,
                                           const platform::Vec3& spline_tangent) const;
    // Knocks off and removes the suitcases from `first` to the end, in increasing order; the
    // one at `first` is only removed when `keep_first_on_its_way` (it goes to a conveyor).
    void DropTailFrom(int first, const platform::Vec3& spline_tangent, bool keep_first_on_its_way);

    std::vector<platform::Ref<CLuggage>> CollectedLuggages;
    int CurrentFillLuggageIndex = 0;
    platform::Ref<CPlayer> Player;
};
