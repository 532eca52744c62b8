/*
 * Takes an item from collectable to retired. A pickup clears IsCollectable, reports to the
 * suitcase and starts the jump, which retires the object when it lands. The level-end clean-up
 * retires only items still collectable, leaving one in flight to its routine.
 */
#include "gameplay/items/CPackableItem.h"

#include <cmath>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CPoolUtil.h"
#include "gameplay/luggage/CLuggage.h"
#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"
#include "services/haptics/CVibrationManager.h"
#include "services/sound/CProductSpecificSoundEffects.h"
#include "ui/anim/Easing.h"

using platform::Vec3;

namespace {

void Retire(platform::SceneObject& object) {
    CPoolUtil::ReturnObject(CObjectPoolingSystem::Instance, &object);
}

}  // namespace

void CPackableItem::Awake() { IsCollectable = true; }

void CPackableItem::Start() {
    auto* processor = CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    if (!processor) return;
    const platform::Ref<CPackableItem> self(this);
    processor->AddListener2OnLuggageFirstTouchFinish([self] {
        if (CPackableItem* item = self.Get()) item->CloseObjOnLevelEnd();
    });
}

void CPackableItem::CloseObjOnLevelEnd() {
    if (IsCollectable) Retire(GetSceneObject());
}

// Call only while GetIsCollectable() is true: this is not tested here, and a second call would
// report the item again and start another jump.
void CPackableItem::OnPickUpByPlayer(CLuggage& luggage) {
    TargetLuggage2Packed = &luggage;
    IsCollectable = false;
    luggage.OnPackItem(*this);
    StartRoutine(JumpCr());
    CVibrationManager::HapticOfInstance(EHapticTypes::LightImpact);
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::ItemPacked);
}

platform::Routine CPackableItem::JumpCr() {
    platform::Transform& transform = GetTransform();
    const Vec3 start = transform.Position();
    Vec3 target = start;
    float t = 0.0f;
    while (t < JumpDurationSec) {
        t += Time().DeltaTime();
        // The suitcase keeps moving; the arc aims at where it is now.
        if (const CLuggage* luggage = TargetLuggage2Packed.Get())
            target = luggage->GetPackPosition();
        Vec3 position = platform::Lerp(start, target, Easing::InOutQuintic(t / JumpDurationSec));
        // Replaces the interpolated height. The angle runs from 0 to 180 degrees: at t = 0.125 it
        // is 90, the peak of 2.5.
        position.y = JumpHeight * std::sin(t * (180.0f / JumpDurationSec) * Degree2Radian);
        transform.SetPosition(position);
        co_await platform::NextFrame();
    }
    // The last step can pass the duration, so the exact end point is set here.
    transform.SetPosition(target);
    Retire(GetSceneObject());
}
