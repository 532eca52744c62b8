#pragma once
// The coin texts of the gameplay UI: "+N" pops up where coins were earned, jumps in an arc and
// flies to the coin counter, where the counter refreshes and its icon bumps (the coins joined the
// saved total when they were earned, so none are lost to a game closed while they fly). Bonus texts grow in place first and fly to the bonus counter, crediting
// nothing. The UI owns one and its reward operations call it; the texts are copies of the
// templates taken from the object pool, and each carries its own flight, so nothing here keeps
// a list of texts in flight.
#include <functional>
#include <optional>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

class CGameplayUIBase;

class CRewardFlights {
public:
    // --- per scene, read with the UI's fields ---
    platform::Ref<platform::Text> RewardText;  // its parent, size and scale serve every reward
    platform::Ref<platform::Text> RewardTextVeryImportant;
    platform::Ref<platform::SceneObject> RewardDestination;
    std::vector<platform::Ref<platform::SceneObject>> RewardDestinations;  // optional
    platform::Ref<platform::Text> BonusText;
    platform::Ref<platform::SceneObject> BonusDestination;
    platform::Ref<platform::Animation> BonusAnimation;

    explicit CRewardFlights(CGameplayUIBase& ui) : ui_(ui) {}
    CRewardFlights(const CRewardFlights&) = delete;
    CRewardFlights& operator=(const CRewardFlights&) = delete;

    void ReadFields(platform::FieldReader& fields);

    // --- the flights (position: world; screen_offset: pixels added to the start) ---
    void StartPointCollectAnim(platform::Vec3 position, int reward, platform::Vec3 screen_offset,
                               bool play_reward_sound);
    void StartPointCollectAnimVeryImportant(platform::Vec3 position, int reward,
                                            platform::Vec3 screen_offset,
                                            std::optional<float> mid_delay);
    void StartPointCollectAnimScreenSpace(platform::Vec3 screen_space, int reward,
                                          bool play_reward_sound);
    void StartBonusCollectAnim(platform::Vec3 position, int reward, platform::Vec3 screen_offset,
                               bool play_reward_sound);

    // --- their steps ---
    void StartPointCollectAnimImpl(platform::SceneObject& obj, platform::Vec3 position, int reward,
                                   platform::Vec3 screen_offset, bool play_reward_sound);
    void StartPointCollectAnimImpl(platform::SceneObject& obj, platform::Vec3 position, int reward,
                                   platform::Vec3 screen_offset, float mid_delay);
    void StartPointCollectAnimImplScreenSpace(platform::SceneObject& obj,
                                              platform::Vec3 screen_space, int reward,
                                              bool play_reward_sound);
    void StartBonusCollectAnimImpl(platform::SceneObject& obj, platform::Vec3 position, int reward,
                                   platform::Vec3 screen_offset, bool play_reward_sound);
    void RewardShowupNotifier(platform::SceneObject& obj, float mid_delay = 0.0f);
    void BonusShowupNotifier(platform::SceneObject& obj);
    void RewardTransformComplete(platform::SceneObject& obj);
    void BonusTransformComplete(platform::SceneObject& obj);
    void PlayRewardAudio();

    static constexpr float PopSec = 0.5f;  // the text's life before it travels (bonus)
    static constexpr float ScaleInSec = 0.35f;
    static constexpr float TravelSec = 0.35f;
    static constexpr int StartJitterPixels = 50;

private:
    // A destination and its animation, looked up again only when the destination changes.
    struct SDestinationAnimation {
        platform::Ref<platform::SceneObject> Object;
        platform::Ref<platform::Animation> Animation;
    };

    // An active copy of `text` from the object pool; null without a template (reported) or
    // while the texts' parent is hidden.
    platform::SceneObject* TakeCopy(const platform::Ref<platform::Text>& text, const char* field);
    // Carries `reward` and reads "+reward"; placed under the template's parent at its size,
    // with a life that scales it from `start_scale` to 1. Its position is left to the caller.
    void DressText(platform::SceneObject& obj, const platform::Text& like, int reward,
                   platform::Vec3 start_scale, bool activate);
    platform::Vec3 ScreenStart(platform::Vec3 position, platform::Vec3 screen_offset);
    platform::Vec3 Jitter();
    void Launch(platform::SceneObject& obj, const platform::Ref<platform::SceneObject>& to,
                const char* field, float mid_delay, bool bonus);
    // Saves earned coins to the persistent total, when they are earned: a text still in flight
    // when the game closes or the scene goes has nothing left to pay.
    static void CreditCoins(int reward);
    void PlayDestinationAnimations();
    static void PlayAnimationOf(const platform::Ref<platform::SceneObject>& object,
                                SDestinationAnimation& cache);

    CGameplayUIBase& ui_;
    SDestinationAnimation destination_animation_;
    std::vector<SDestinationAnimation> destinations_animations_;
};
