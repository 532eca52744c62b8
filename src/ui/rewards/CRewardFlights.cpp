/*
 * Turns an earned reward into a pooled copy of a template text that pops up, flies to a counter
 * and sets off its refresh. A coin start credits the amount first, then takes a copy, dresses it,
 * places it and launches it at once; a bonus start credits nothing and launches only when the
 * copy's life notifier fires. The end of a flight comes back through the UI to the matching
 * completion method. The position has to be set before the launch, because the launch reads its
 * start point from the transform.
 */
#include "ui/rewards/CRewardFlights.h"

#include <string>

#include "app/game/CGameManagerBase.h"
#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CPoolUtil.h"
#include "platform/camera/Camera.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "progression/CUserPersistentData.h"
#include "ui/CGameplayUIBase.h"
#include "ui/CLifeController.h"
#include "ui/rewards/CObjectJumpTransformer.h"
#include "ui/rewards/CRewardData.h"

using platform::Ref;
using platform::SceneObject;
using platform::Vec3;

void CRewardFlights::ReadFields(platform::FieldReader& fields) {
    fields.Read("RewardText", RewardText);
    fields.Read("RewardTextVeryImportant", RewardTextVeryImportant);
    fields.Read("RewardDestination", RewardDestination);
    fields.Read("RewardDestinations", RewardDestinations);
    fields.Read("BonusText", BonusText);
    fields.Read("BonusDestination", BonusDestination);
    fields.Read("BonusAnimation", BonusAnimation);
}

// ---------------------------------------------------------------------------------------------
// The flights

void CRewardFlights::StartPointCollectAnim(Vec3 position, int reward, Vec3 screen_offset,
                                           bool play_reward_sound) {
    // The credit comes before the copy is taken, so that an early exit below cannot lose the
    // coins.
    CreditCoins(reward);
    SceneObject* obj = TakeCopy(RewardText, "RewardText");
    // The coins are already credited and no text will arrive to refresh the counter, so it is
    // refreshed here.
    if (!obj) return ui_.SetCoinCollected();
    StartPointCollectAnimImpl(*obj, position, reward, screen_offset, play_reward_sound);
}

void CRewardFlights::StartPointCollectAnimVeryImportant(Vec3 position, int reward,
                                                        Vec3 screen_offset,
                                                        std::optional<float> mid_delay) {
    CreditCoins(reward);
    // The emphasised text takes its place, size and scale from the plain one.
    SceneObject* obj = ui_.Required(RewardText, "RewardText")
                           ? TakeCopy(RewardTextVeryImportant, "RewardTextVeryImportant")
                           : nullptr;
    if (!obj) return ui_.SetCoinCollected();
    if (mid_delay) {
        StartPointCollectAnimImpl(*obj, position, reward, screen_offset, *mid_delay);
    } else {
        // The bool literal selects the overload with the sound switch, here silent and with the
        // default delay of 0; a bare 0 would be ambiguous between bool and float.
        StartPointCollectAnimImpl(*obj, position, reward, screen_offset, false);
    }
}

void CRewardFlights::StartPointCollectAnimScreenSpace(Vec3 screen_space, int reward,
                                                      bool play_reward_sound) {
    CreditCoins(reward);
    SceneObject* obj = TakeCopy(RewardText, "RewardText");
    if (!obj) return ui_.SetCoinCollected();
    StartPointCollectAnimImplScreenSpace(*obj, screen_space, reward, play_reward_sound);
}

void CRewardFlights::StartBonusCollectAnim(Vec3 position, int reward, Vec3 screen_offset,
                                           bool play_reward_sound) {
    SceneObject* obj = TakeCopy(BonusText, "BonusText");
    if (!obj) return;  // a bonus credits nothing, so nothing is owed
    StartBonusCollectAnimImpl(*obj, position, reward, screen_offset, play_reward_sound);
}

// ---------------------------------------------------------------------------------------------
// Their steps

void CRewardFlights::StartPointCollectAnimImpl(SceneObject& obj, Vec3 position, int reward,
                                               Vec3 screen_offset, bool play_reward_sound) {
    // The text scales from the template's own scale to 1, so a template already at 1 shows no
    // growth.
    DressText(obj, *RewardText, reward, RewardText->GetTransform().LocalScale(), true);
    obj.GetTransform().SetPosition(ScreenStart(position, screen_offset));
    RewardShowupNotifier(obj);
    if (play_reward_sound) PlayRewardAudio();
}

void CRewardFlights::StartPointCollectAnimImpl(SceneObject& obj, Vec3 position, int reward,
                                               Vec3 screen_offset, float mid_delay) {
    DressText(obj, *RewardText, reward, RewardText->GetTransform().LocalScale(), true);
    obj.GetTransform().SetPosition(ScreenStart(position, screen_offset));
    RewardShowupNotifier(obj, mid_delay);
}

void CRewardFlights::StartPointCollectAnimImplScreenSpace(SceneObject& obj, Vec3 screen_space,
                                                          int reward, bool play_reward_sound) {
    // The scale starts at zero here, so the text grows from nothing; the copy is left in the
    // active state the pool gave it.
    DressText(obj, *RewardText, reward, Vec3(0.0f), false);
    // The point is already in screen pixels, so there is no camera projection and no caller's
    // offset, only the random shift.
    obj.GetTransform().SetPosition(screen_space + Jitter());
    RewardShowupNotifier(obj);
    if (play_reward_sound) PlayRewardAudio();
}

void CRewardFlights::StartBonusCollectAnimImpl(SceneObject& obj, Vec3 position, int reward,
                                               Vec3 screen_offset, bool play_reward_sound) {
    DressText(obj, *BonusText, reward, Vec3(0.0f), true);
    // It grows where it was earned and only then jumps and flies.
    if (auto* life = obj.GetComponent<CLifeController>()) {
        // The callback outlives this call and the UI may be gone when it runs, so it holds a Ref
        // and checks it instead of capturing this object.
        Ref<CGameplayUIBase> ui(&ui_);
        life->LifeTimeNotifier = [ui](SceneObject& text) {
            if (CGameplayUIBase* owner = ui.Get()) owner->BonusShowupNotifier(text);
        };
    }
    // Nothing is launched yet. The life lasts PopSec, 0.5 s, and the growth takes ScaleInSec, 0.35
    // s, so the text stands at full size for about 0.15 s before BonusShowupNotifier starts the
    // jump from this position.
    obj.GetTransform().SetPosition(ScreenStart(position, screen_offset));
    if (play_reward_sound) PlayRewardAudio();
}

void CRewardFlights::RewardShowupNotifier(SceneObject& obj, float mid_delay) {
    Launch(obj, RewardDestination, "RewardDestination", mid_delay, /*bonus=*/false);
}

void CRewardFlights::BonusShowupNotifier(SceneObject& obj) {
    Launch(obj, BonusDestination, "BonusDestination", 0.0f, /*bonus=*/true);
}

// The coins were saved when they were earned (a game closed while they fly keeps them); the
// arrival brings the counter up and bumps its icon.
void CRewardFlights::RewardTransformComplete(SceneObject& /*obj*/) {
    // Only a refresh: adding the reward here as well would count it twice, since CreditCoins ran
    // at the start.
    ui_.SetCoinCollected();
    PlayDestinationAnimations();
}

void CRewardFlights::BonusTransformComplete(SceneObject& /*obj*/) {
    if (platform::Animation* anim = ui_.Required(BonusAnimation, "BonusAnimation")) anim->Play();
}

void CRewardFlights::PlayRewardAudio() {
    // The sound list is the UI's own field: the next clip on the UI's audio source.
    if (platform::AudioSource* source = ui_.UiAudioSource.Get()) ui_.RewardEffect.PlayNext(*source);
}

// ---------------------------------------------------------------------------------------------
// Helpers

SceneObject* CRewardFlights::TakeCopy(const Ref<platform::Text>& text, const char* field) {
    const platform::Text* source = ui_.Required(text, field);
    if (!source) return nullptr;
    // A text under a hidden parent would never arrive, and its coins never count.
    const SceneObject* parent = source->GetSceneObject().Parent();
    // A template without a parent passes; the template's own active state is not looked at, only
    // its parent's.
    if (parent && !parent->ActiveInHierarchy()) return nullptr;
    return CPoolUtil::GetSceneNodeFromPool(CObjectPoolingSystem::Instance,
                                           &source->GetSceneObject(), true);
}

void CRewardFlights::DressText(SceneObject& obj, const platform::Text& like, int reward,
                               Vec3 start_scale, bool activate) {
    obj.AddComponent<CRewardData>().Reward = reward;
    const SceneObject& model = like.GetSceneObject();
    obj.GetTransform().SetParent(model.GetTransform().Parent(), /*keep_world=*/true);
    auto* rect = obj.GetComponent<platform::RectTransform>();
    const auto* model_rect = model.GetComponent<platform::RectTransform>();
    if (rect && model_rect) {
        const platform::Vec2 size = model_rect->Size();
        rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, size.y);
    }
    if (activate) obj.SetActive(true);
    if (auto* text = obj.GetComponent<platform::Text>())
        text->SetText("+" + std::to_string(reward));
    auto& life = obj.AddComponent<CLifeController>();
    life.LifeTimeSec = PopSec;
    // The life must not destroy the text, whose flight follows or is still running; Launch gives
    // that duty to the jump.
    life.DestroyObjectWhenFinished = false;
    life.ScaleTimeSec = ScaleInSec;
    life.StartScale = start_scale;
    life.EndScale = Vec3(1.0f);
    // Its first frame is drawn before the life's first step: start it at its start scale.
    obj.GetTransform().SetLocalScale(start_scale);
}

Vec3 CRewardFlights::ScreenStart(Vec3 position, Vec3 screen_offset) {
    Vec3 screen(0.0f);
    // Without a camera the text starts near the screen origin, moved only by the random shift and
    // the offset, and it still flies to the counter.
    if (const platform::Camera* cam = ui_.Required(ui_.Cam, "Cam")) {
        screen = cam->WorldToScreenPoint(position);
    }
    return screen + Jitter() + screen_offset;
}

Vec3 CRewardFlights::Jitter() {
    platform::Random& rng = ui_.Rng();
    // Two statements fix the order of the draws; as constructor arguments they could be evaluated
    // in either order, and the same random sequence could give swapped shifts.
    const int rx = rng.Range(0, StartJitterPixels + 1);
    const int ry = rng.Range(0, StartJitterPixels + 1);
    return Vec3(static_cast<float>(rx), static_cast<float>(ry), 0.0f);
}

void CRewardFlights::Launch(SceneObject& obj, const Ref<SceneObject>& to, const char* field,
                            float mid_delay, bool bonus) {
    auto& jump = obj.AddComponent<CObjectJumpTransformer>();
    jump.DestroyObjectWhenFinished = true;
    jump.TravelTimeSec = TravelSec;
    jump.StartPoint = obj.GetTransform().Position();
    // Without a destination the text lands where it jumped to, and still pays.
    const SceneObject* destination = ui_.Required(to, field);
    // The end point is read once, at launch, so a counter that moves during the flight is not
    // followed.
    jump.EndPoint = destination ? destination->GetTransform().Position() : jump.StartPoint;
    jump.MidDelay = mid_delay;
    Ref<CGameplayUIBase> ui(&ui_);
    if (bonus) {
        jump.LifeTimeNotifier = [ui](SceneObject& text) {
            if (CGameplayUIBase* owner = ui.Get()) owner->BonusTransformComplete(text);
        };
    } else {
        jump.LifeTimeNotifier = [ui](SceneObject& text) {
            if (CGameplayUIBase* owner = ui.Get()) owner->RewardTransformComplete(text);
        };
    }
}

void CRewardFlights::CreditCoins(int reward) {
    // The game manager's persistent data is the one the coins belong to; while a scene goes, the
    // game manager may already be gone, and the single instance takes them instead.
    CUserPersistentData* data = nullptr;
    if (const CGameManagerBase* manager = CGameManagerBase::Instance.Get()) {
        data = manager->GetUserPersistentData();
    }
    if (!data) data = CUserPersistentData::Instance.Get();
    // With neither source present nothing is credited, and the caller carries on with the text all
    // the same.
    if (data) data->AddCoins(reward);
}

void CRewardFlights::PlayDestinationAnimations() {
    // The list replaces the single destination for the icon bumps only; the text itself still
    // flies to RewardDestination.
    if (RewardDestinations.empty()) {
        PlayAnimationOf(RewardDestination, destination_animation_);
        return;
    }
    // Resizing keeps the entries already there, so repeated arrivals reuse their lookups and only
    // new slots start empty. Cache entry i belongs to destination i.
    destinations_animations_.resize(RewardDestinations.size());
    for (std::size_t i = 0; i < RewardDestinations.size(); ++i) {
        PlayAnimationOf(RewardDestinations[i], destinations_animations_[i]);
    }
}

void CRewardFlights::PlayAnimationOf(const Ref<SceneObject>& object, SDestinationAnimation& cache) {
    // A failed lookup is cached too: an object without an animation is not searched again until
    // the reference changes.
    if (!(cache.Object == object)) {
        cache.Object = object;
        const SceneObject* target = object.Get();
        cache.Animation = target ? target->GetComponent<platform::Animation>() : nullptr;
    }
    // The animation may have gone since it was looked up, hence the check on every play.
    if (platform::Animation* anim = cache.Animation.Get()) anim->Play();
}
