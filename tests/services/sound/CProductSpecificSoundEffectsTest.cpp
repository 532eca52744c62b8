/*
 * Checks that each game moment plays its own variant list at its own pitch, and that widgets below
 * a given root make the click sound. The scene gives three moments a one-clip list each and leaves
 * the others as they are. Sounds are started through the static PlayOfInstance or by pressing a
 * widget, and the result is read from the voices the silent back-end holds. No test runs long
 * enough for a 1 s clip to end unnoticed, so every voice started can still be counted.
 */
#include "services/sound/CProductSpecificSoundEffects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

using platform::AudioClip;

namespace {

// The voices that play, as the silent back-end keeps them.
class VoiceJournal : public platform::NullAudioBackend {
public:
    VoiceJournal() { Install(this); }
    ~VoiceJournal() override { Install(nullptr); }
};

CAudioVariant OneClip(const char* name, float pitch) {
    CAudioVariant list;
    CAudioVariantSource variant;
    variant.Clip = std::make_shared<AudioClip>(name, 1.0f);
    // Without this flag the pitch below would be ignored and the voices could not be told apart by
    // it.
    variant.PitchEnabled = true;
    variant.Pitch = pitch;
    list.Clips.push_back(variant);
    return list;
}

// The effects on "Sound" with a pick-up at pitch 1.5 and a packing at pitch 0.8, and a canvas
// with a button and a toggle below a panel, woken together as a scene wakes.
struct EffectsScene {
    EffectsScene() {
        platform::SceneObject& canvas = world.CreateObject("Canvas");
        platform::SceneObject& panel = world.CreateObject("Panel", &canvas);
        button = &world.CreateObject("Next", &panel).AddComponent<platform::Button>();
        toggle = &world.CreateObject("SoundToggle", &panel).AddComponent<platform::Toggle>();
        platform::SceneObject& sound = world.CreateObject("Sound");
        // Holds back the waking of the effects until the constructor ends, so the component wakes
        // with its lists and its widget root already filled in.
        platform::World::AwakeSuspension suspension(world);
        effects = &sound.AddComponent<CProductSpecificSoundEffects>();
        Moment(EGameSound::SuitcasePickUp) = OneClip("pick", 1.5f);
        Moment(EGameSound::ItemPacked) = OneClip("pack", 0.8f);
        Moment(EGameSound::ButtonClick) = OneClip("click", 1.0f);
        effects->ClickSoundWidgets = &canvas;
    }
    CAudioVariant& Moment(EGameSound sound) {
        // The enum's value is used directly as the index into Moments, so the two must keep the
        // same order.
        return effects->Moments[static_cast<std::size_t>(sound)].Variants;
    }
    // The pitch of every voice that plays, by clip name.
    std::vector<std::pair<std::string, float>> Playing() const {
        std::vector<std::pair<std::string, float>> playing;
        for (const auto& [id, voice] : journal.Voices()) {
            playing.emplace_back(voice.ClipName, voice.Settings.Pitch);
        }
        return playing;
    }

    // Comes before the world, so the back-end is in place for as long as any source exists.
    VoiceJournal journal;
    platform::World world;
    CProductSpecificSoundEffects* effects = nullptr;
    platform::Button* button = nullptr;
    platform::Toggle* toggle = nullptr;
};

using Voices = std::vector<std::pair<std::string, float>>;

TEST(SoundEffects, EachMomentPlaysOnItsOwnSourceSoOneDoesNotRetuneAnother) {
    EffectsScene scene;
    EXPECT_EQ(CProductSpecificSoundEffects::Instance.Get(), scene.effects);
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::SuitcasePickUp);
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::ItemPacked);
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::ObstacleHit);  // an empty list
    // The first voice keeps 1.5 after the second starts at 0.8; on a shared source the later pitch
    // would have reached both. The moment with an empty list adds no voice.
    EXPECT_EQ(scene.Playing(), (Voices{{"pick", 1.5f}, {"pack", 0.8f}}));
}

TEST(SoundEffects, ButtonsAndTogglesBelowTheWidgetRootClickFromTheFirstFrame) {
    EffectsScene scene;
    // The widgets are pressed only after one frame has run, by which time they must be connected
    // to the click sound.
    scene.world.Frame();
    EXPECT_TRUE(scene.button->Click());
    scene.toggle->SetIsOn(!scene.toggle->IsOn());
    scene.toggle->SetIsOnWithoutNotify(!scene.toggle->IsOn());  // shown, not pressed: silent
    // Two voices for three changes: the press of the button and the notified toggle each click
    // once.
    EXPECT_EQ(scene.Playing(), (Voices{{"click", 1.0f}, {"click", 1.0f}}));
}

}  // namespace
