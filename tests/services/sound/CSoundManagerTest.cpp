/*
 * Checks the sound manager's fades, stops and clip changes on one playing source, and the holder
 * that returns a pooled voice once its sound is over. A fade takes its first step inside the
 * StopSound call and the rest one per frame, so the expected volumes follow from the 0.1 s frames.
 * The pool test shares the same scene but builds its own pool, blueprint and voice.
 */
#include "services/sound/CSoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/CObjectPoolingSystem.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "services/sound/CAudioSourceHolder.h"
#include "support/FixedFrames.h"
#include "support/NamedBlueprint.h"

using platform::AudioClip;
using platform::AudioSource;

namespace {

// The manager and a source playing a 10 s clip at volume 0.8, in a world of 0.1 s frames.
struct SoundScene {
    SoundScene() : world(testsupport::FixedFrames(0.1)) {
        platform::AudioBackend::Install(&backend);
        manager = &world.CreateObject("Sound").AddComponent<CSoundManager>();
        source = &world.CreateObject("speaker").AddComponent<AudioSource>();
        source->SetClip(std::make_shared<AudioClip>("hum", 10.0f));
        source->SetVolume(0.8f);
        source->Play();
    }
    ~SoundScene() {
        // The objects go while the back-end is still installed, so sources that are still playing
        // have one to stop on.
        world.DestroyAllNow();
        platform::AudioBackend::Install(nullptr);
    }
    // The source's volume after each of `n` frames.
    std::vector<float> VolumesOver(int n) {
        std::vector<float> volumes;
        for (int i = 0; i < n; ++i) {
            // The volume is read after the frame, so the first entry already includes one step of
            // a running fade. Tests that only need time to pass ignore the result.
            world.Frame();
            volumes.push_back(source->Volume());
        }
        return volumes;
    }

    platform::NullAudioBackend backend;
    platform::World world;
    CSoundManager* manager = nullptr;
    AudioSource* source = nullptr;
};

TEST(SoundManager, AFadeOutStepsTheVolumeToItsTargetAndLeavesTheSourcePlaying) {
    SoundScene scene;
    scene.world.Frame();  // a frame time to step with
    EXPECT_EQ(CSoundManager::Instance.Get(), scene.manager);
    scene.manager->StopSound(*scene.source, nullptr, 0.5f, 0.0f);
    // A fade from 0.8 to 0 in 0.5 s takes five frames of 0.1 s, 0.16 each; the call itself takes
    // the first step, to 0.64.
    EXPECT_NEAR(scene.source->Volume(), 0.64f, 1e-5f) << "the first step has a frame in it";
    const std::vector<float> volumes = scene.VolumesOver(6);
    // Four more steps reach 0, and the two extra frames show that the volume stays there and does
    // not go below.
    const float expected[] = {0.48f, 0.32f, 0.16f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        EXPECT_NEAR(volumes[i], expected[i], 1e-5f) << "frame " << i;
    }
    EXPECT_TRUE(scene.source->IsPlaying()) << "silent, not stopped";

    // A fade up goes the other way, from where the volume is.
    scene.manager->StopSound(*scene.source, nullptr, 0.2f, 1.0f);
    // From 0 to 1 in 0.2 s is two steps of 0.5, the first again within the call.
    EXPECT_NEAR(scene.source->Volume(), 0.5f, 1e-5f);
    EXPECT_NEAR(scene.VolumesOver(2).back(), 1.0f, 1e-5f);
}

TEST(SoundManager, StopWithoutAFadeStopsAtOnceAndPlaySoundOnlySetsTheClip) {
    SoundScene scene;
    scene.manager->StopSound(*scene.source, nullptr, 0.0f, 0.5f);
    EXPECT_FALSE(scene.source->IsPlaying());
    // With no fade time the target of 0.5 is not used, and the source keeps its volume for the
    // next play.
    EXPECT_EQ(scene.source->Volume(), 0.8f);

    const auto tick = std::make_shared<AudioClip>("tick", 0.1f);
    scene.manager->PlaySound(*scene.source, tick, 0.3f);
    EXPECT_EQ(scene.source->Clip(), tick);
    EXPECT_EQ(scene.source->Volume(), 0.3f);
    EXPECT_FALSE(scene.source->IsPlaying());
}

TEST(SoundManager, AFadeEndsQuietlyWhenItsSourceIsDestroyed) {
    SoundScene scene;
    scene.world.Frame();
    // A fade of 1 s needs ten steps, so it is still under way when its source is destroyed, and
    // the twelve frames below cover all that would have been left.
    scene.manager->StopSound(*scene.source, nullptr, 1.0f, 0.0f);
    scene.world.Destroy(scene.source->GetSceneObject());
    // The routine finds the source gone at its next step (the sanitizer build would see a use
    // of the freed source).
    for (int i = 0; i < 12; ++i) scene.world.Frame();
    EXPECT_EQ(scene.manager->GetSceneObject().ActiveSelf(), true);
}

TEST(AudioSourceHolder, GoesBackToThePoolTheFrameAfterItsSoundEndedButNotBeforeItPlayed) {
    SoundScene scene;
    platform::SceneObject& blueprint = scene.world.CreateObject("Voice");
    blueprint.SetBlueprint(std::make_shared<testsupport::NamedBlueprint>("Voice"));
    platform::SceneObject& pool_object = scene.world.CreateObject("Pool");
    CObjectPoolingSystem* pool = nullptr;
    {
        // The pool must not wake before its list of sources is set, so waking waits until this
        // block ends.
        platform::World::AwakeSuspension suspension(scene.world);
        pool = &pool_object.AddComponent<CObjectPoolingSystem>();
        pool->SourceObjectInfo = {{&blueprint, 2, true, 2}};
    }
    platform::SceneObject* voice = pool->GetSceneNodeFromPool(&blueprint);
    ASSERT_NE(voice, nullptr);
    voice->SetActive(true);
    // Added before the holder, which takes the source beside it when it wakes.
    AudioSource& source = voice->AddComponent<AudioSource>();
    CAudioSourceHolder& holder = voice->AddComponent<CAudioSourceHolder>();
    EXPECT_EQ(holder.mAudioSource.Get(), &source);
    // Counts afresh on every call, under the blueprint's instance id, so the numbers before and
    // after the return can be compared.
    const auto ready = [&] { return pool->ObjectsPool[blueprint.GetInstanceId()].size(); };
    const std::size_t ready_before = ready();

    scene.VolumesOver(5);
    EXPECT_TRUE(voice->ActiveSelf()) << "never played: it stays";

    source.PlayOneShot(std::make_shared<AudioClip>("blip", 0.25f));
    // 0.2 s of a 0.25 s clip: the holder has noted that the source played, but the voice is still
    // sounding and must stay active.
    scene.VolumesOver(2);
    EXPECT_TRUE(holder.PlayedOnce);
    EXPECT_TRUE(voice->ActiveSelf());
    scene.VolumesOver(2);  // the clip ends at 0.25 s, in the third frame
    EXPECT_FALSE(voice->ActiveSelf());
    // The note is cleared on return, so the voice does not go straight back the next time it is
    // taken from the pool.
    EXPECT_FALSE(holder.PlayedOnce);
    EXPECT_EQ(ready(), ready_before + 1);
}

}  // namespace
