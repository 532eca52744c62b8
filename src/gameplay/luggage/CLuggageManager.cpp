/*
 * Keeps the runner's suitcases in order, nearest the runner first, and tracks which of them is
 * being filled. A suitcase's index in its order record matches its place in the list, because new
 * ones are added at the end and losses remove everything from some place to the end. That index is
 * what a crushed or conveyed suitcase is found by. After each loss the filling index goes back to
 * 0, as it might otherwise point past the shortened list.
 */
#include "gameplay/luggage/CLuggageManager.h"

#include "app/game/CProductSpecificLevelProcessor.h"
#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CPoolUtil.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/luggage/CLuggage.h"
#include "gameplay/runner/CPlayer.h"
#include "platform/scene/SceneObject.h"
#include "services/haptics/CVibrationManager.h"
#include "services/sound/CProductSpecificSoundEffects.h"

using platform::Vec3;

CLuggageManager::CLuggageManager(CPlayer& player) : Player(&player) {}

void CLuggageManager::OnCollectLuggage(CLuggage& luggage, const Vec3& spline_tangent) {
    CPlayer* player = Player.Get();
    if (!player) return;
    // A suitcase at or past the level-end conveyor goes back to the pool and never joins the
    // stack.
    if (IsBeyondLevelEnd(luggage)) {
        CPoolUtil::ReturnObject(CObjectPoolingSystem::Instance, &luggage.GetSceneObject());
        return;
    }
    // Both this and the target are worked out before the suitcase is added, since they depend on
    // what the list held until now.
    const bool first = CollectedLuggages.empty();
    const Vec3 target = NextTargetLocalPosition(luggage, spline_tangent);
    CollectedLuggages.emplace_back(&luggage);
    luggage.OnPickUpByPlayer(target, *player, GetCollectLuggagesCount() - 1);
    // The wave starts at the suitcase before the new one, which already plays its own pulse on
    // pick-up: the third suitcase has index 2 and the wave starts at 1.
    if (!first) player->StartScaleWave(GetCollectLuggagesCount() - 2);
    CVibrationManager::HapticOfInstance(EHapticTypes::LightImpact);
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::SuitcasePickUp);
}

bool CLuggageManager::IsBeyondLevelEnd(const CLuggage& luggage) {
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    const CLevelEndConveyner* conveyor = processor ? processor->LevelEndConveyner.Get() : nullptr;
    if (!conveyor) return false;
    // The height serves as a margin along z: with the conveyor at z 100 and a height of 0.5875,
    // suitcases beyond z 99.4125 count as past the end.
    return conveyor->GetTransform().Position().z <
           luggage.GetTransform().Position().z + luggage.GetHeightMeter();
}

// The first suitcase sits raised by its own height, half the runner's and its own depth ahead;
// each next one a mean depth ahead of the last, at the same height. The tangent is added to the
// runner-frame coordinates as it is.
Vec3 CLuggageManager::NextTargetLocalPosition(const CLuggage& luggage,
                                              const Vec3& spline_tangent) const {
    // Dereferenced without a test, so the caller must have made sure that the runner is alive, as
    // OnCollectLuggage does.
    const CPlayer& player = *Player.Get();
    const CLuggage* last = CollectedLuggages.empty() ? nullptr : CollectedLuggages.back().Get();
    if (!last) {
        return platform::WorldUp * luggage.GetHeightMeter() +
               spline_tangent * (player.GetPlayerDeepMeter() + luggage.GetLuggageDeepMeter()) /
                   2.0f;
    }
    // Taken from where the last suitcase is now, not from its pick-up target, because the line
    // sways. With depths of 1 and the last one at local z 0.9, the next goes to 1.9.
    const Vec3 last_local =
        player.GetTransform().InverseTransformPoint(last->GetTransform().Position());
    return last_local +
           spline_tangent * (last->GetLuggageDeepMeter() + luggage.GetLuggageDeepMeter()) / 2.0f;
}

// Returns null when the stack is empty or when the suitcase being filled is full and is the last.
// Otherwise the index moves on by at most one place per call and is kept between calls.
CLuggage* CLuggageManager::GetCurrentFillingLuggage() {
    if (CollectedLuggages.empty()) return nullptr;
    const auto at = [this](int index) {
        return CollectedLuggages[static_cast<std::size_t>(index)].Get();
    };
    CLuggage* filling = at(CurrentFillLuggageIndex);
    if (filling && filling->GetPackedItemCount() < filling->GetItemCapacity()) return filling;
    if (CurrentFillLuggageIndex + 1 >= GetCollectLuggagesCount()) return nullptr;
    // Not tested for room: a full one here still gets the item sent to it, and refuses it.
    ++CurrentFillLuggageIndex;
    return at(CurrentFillLuggageIndex);
}

void CLuggageManager::DropLuggagesAfterCurshedLuggage(CLuggage& crushed_luggage,
                                                      const Vec3& spline_tangent) {
    DropTailFrom(crushed_luggage.GetLuggageOrderInfo().Index, spline_tangent, false);
    CurrentFillLuggageIndex = 0;
    CVibrationManager::HapticOfInstance(EHapticTypes::MediumImpact);
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::SuitcasesLost);
}

void CLuggageManager::DropAllLuggages(const Vec3& spline_tangent) {
    // A copy is walked because each drop calls back into the runner while the list itself shrinks.
    // The order is last to first, so pop_back removes the very suitcase that was just dropped.
    const std::vector<platform::Ref<CLuggage>> snapshot = CollectedLuggages;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (CLuggage* luggage = it->Get()) luggage->OnDropByPlayer(spline_tangent);
        CollectedLuggages.pop_back();
    }
    CurrentFillLuggageIndex = 0;
    CVibrationManager::HapticOfInstance(EHapticTypes::MediumImpact);
}

// Gives no haptic or sound, as the suitcase entering the conveyor plays its own. It must be called
// while that suitcase's order record still holds its index.
void CLuggageManager::DropLuggage2Conveyner(CLuggage& crushed_luggage, const Vec3& spline_tangent) {
    DropTailFrom(crushed_luggage.GetLuggageOrderInfo().Index, spline_tangent, true);
    CurrentFillLuggageIndex = 0;
}

// Removes the suitcase at `first` and all after it: with 5 in the stack and `first` at 2, three
// erasures at place 2 leave 0 and 1. An index outside the list changes nothing.
void CLuggageManager::DropTailFrom(int first, const Vec3& spline_tangent,
                                   bool keep_first_on_its_way) {
    if (first < 0 || first >= GetCollectLuggagesCount()) return;
    const std::vector<platform::Ref<CLuggage>> snapshot = CollectedLuggages;
    for (std::size_t i = static_cast<std::size_t>(first); i < snapshot.size(); ++i) {
        CLuggage* luggage = snapshot[i].Get();
        // The conveyed suitcase leaves the list without OnDropByPlayer, which would empty it and
        // throw it off; those after it are dropped as usual.
        const bool conveyed = keep_first_on_its_way && i == static_cast<std::size_t>(first);
        if (luggage && !conveyed) luggage->OnDropByPlayer(spline_tangent);
        // Each one leaves the stack right after its own drop, as the listeners expect.
        if (GetCollectLuggagesCount() > first)
            CollectedLuggages.erase(CollectedLuggages.begin() + first);
    }
}
