/*
 * Checks how a list of sound variants picks the next clip, in turn, looped or at random, and what
 * it changes on the source that plays it. A journal installed as the audio back-end notes the name
 * of each voice started, so the tests compare sequences of names instead of sound. Time comes from
 * fixed 0.5 s frames and chance from the world's seeded generator, which makes each run
 * repeatable. The last test covers CAudioPlayer, which plays such a list but keeps a place and a
 * time-out of its own.
 */
#include "services/sound/CAudioVariant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "services/sound/CAudioPlayer.h"
#include "support/FixedFrames.h"

using platform::AudioClip;
using platform::AudioClipPtr;
using platform::AudioSource;

namespace {

// Notes the clip of every voice started, in order.
class ClipJournal : public platform::NullAudioBackend {
public:
    ClipJournal() { Install(this); }
    ~ClipJournal() override { Install(nullptr); }
    void StartVoice(platform::VoiceId voice, const AudioClipPtr& clip,
                    const platform::VoiceSettings& settings) override {
        Started.push_back(clip->Name());
        // The base class still gets the call, so its own handling of the voice goes on as without
        // the journal.
        NullAudioBackend::StartVoice(voice, clip, settings);
    }
    std::vector<std::string> Started;
};

// A source in a world of 0.5 s frames, and variants "a", "b", "c" (each 0.1 s long).
struct VariantScene {
    explicit VariantScene(std::uint64_t seed = 1) : world(testsupport::FixedFrames(0.5)) {
        // Seeded before any variant is played, so the random picks depend on the seed alone.
        world.Rng().Seed(seed);
        source = &world.CreateObject("speaker").AddComponent<AudioSource>();
        for (const char* name : {"a", "b", "c"}) {
            CAudioVariantSource variant;
            variant.Clip = std::make_shared<AudioClip>(name, 0.1f);
            variants.Clips.push_back(variant);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }

    // Declared before the world, so the back-end is installed before any source exists and removed
    // only after the world is gone.
    ClipJournal journal;
    platform::World world;
    AudioSource* source = nullptr;
    CAudioVariant variants;
};

using Clips = std::vector<std::string>;

TEST(AudioVariant, PlaysInTurnAndStartsOverAfterALongEnoughPause) {
    VariantScene scene;
    scene.variants.StartAtStartupWhenTimeoutExceeded = true;
    scene.variants.TimeoutSecond = 2.0f;
    scene.Frames(1);
    for (int i = 0; i < 4; ++i) scene.variants.PlayNext(*scene.source);
    // Four plays of three variants: after "c" the turn wraps round to "a".
    EXPECT_EQ(scene.journal.Started, (Clips{"a", "b", "c", "a"}));
    // One frame of 0.5 s has passed, and the time of the latest play is kept as the start of the
    // next pause.
    EXPECT_EQ(scene.variants.LastTimeSec, 0.5f);

    // The pause is now exactly 2.0 s. The comparison is strict, so the turn goes on to "b"; the
    // 2.5 s pause further down exceeds the limit and starts again at "a".
    scene.Frames(4);  // 2 s: not more than the time-out
    scene.variants.PlayNext(*scene.source);
    scene.Frames(5);  // 2.5 s
    scene.variants.PlayNext(*scene.source);
    EXPECT_EQ(scene.journal.Started, (Clips{"a", "b", "c", "a", "b", "a"}));
    EXPECT_EQ(scene.source->VoiceCount(), 1u) << "one-shots end on their own";
}

TEST(AudioVariant, WithoutRestartTheTurnGoesOnWhateverThePause) {
    VariantScene scene;
    // The 5 s pause is far over this limit, but without StartAtStartupWhenTimeoutExceeded the
    // limit has no effect.
    scene.variants.TimeoutSecond = 0.1f;
    scene.variants.PlayNext(*scene.source);
    scene.Frames(10);
    scene.variants.PlayNext(*scene.source);
    EXPECT_EQ(scene.journal.Started, (Clips{"a", "b"}));
}

TEST(AudioVariant, TakesOnTheVariantsVolumeAndItsPitchOnlyWhenEnabled) {
    VariantScene scene;
    scene.variants.Clips[0].Volume = 0.25f;
    scene.variants.Clips[0].Pitch = 2.0f;  // not enabled: played at 1
    scene.variants.Clips[1].PitchEnabled = true;
    scene.variants.Clips[1].Pitch = 1.5f;
    // A pitch from elsewhere on the source: the first variant must replace it with 1, not leave
    // 0.5 standing.
    scene.source->SetPitch(0.5f);

    scene.variants.PlayNext(*scene.source);
    EXPECT_EQ(scene.source->Volume(), 0.25f);
    EXPECT_EQ(scene.source->Pitch(), 1.0f);
    EXPECT_EQ(scene.source->Clip()->Name(), "a");
    scene.variants.PlayNext(*scene.source);
    // The second variant has its own volume of 1.0, so the 0.25 of the first does not carry over.
    EXPECT_EQ(scene.source->Volume(), 1.0f);
    EXPECT_EQ(scene.source->Pitch(), 1.5f);
    EXPECT_EQ(scene.source->VoiceCount(), 2u) << "one-shots overlap";
}

TEST(AudioVariant, AnEmptyListPlaysNothingAndKeepsItsTime) {
    VariantScene scene;
    scene.variants.Clips.clear();
    // A value that no play in this test could produce, so any write to the time would show.
    scene.variants.LastTimeSec = 7.0f;
    scene.variants.PlayNext(*scene.source);
    scene.variants.PlayLoopable(*scene.source);
    scene.variants.PlayRandom(*scene.source);
    EXPECT_TRUE(scene.journal.Started.empty());
    EXPECT_EQ(scene.variants.LastTimeSec, 7.0f);
    EXPECT_EQ(scene.variants.Ind, 0);
}

TEST(AudioVariant, PlayLoopableLoopsTheNextVariantAsTheSourcesOwnClip) {
    VariantScene scene;
    scene.variants.Clips[1].PitchEnabled = true;
    scene.variants.Clips[1].Pitch = 2.0f;
    // Ind is the place of the next variant to play, not of the last one: 1 picks "b" and moves on
    // to 2.
    scene.variants.Ind = 1;
    scene.variants.PlayLoopable(*scene.source);
    EXPECT_EQ(scene.source->Clip()->Name(), "b");
    EXPECT_TRUE(scene.source->Loop());
    EXPECT_EQ(scene.source->Pitch(), 1.0f) << "the pitch is left alone";
    // 2 s against a clip of 0.1 s, so only looping can keep the source playing.
    scene.Frames(4);
    EXPECT_TRUE(scene.source->IsPlaying()) << "a loop goes on past its clip's end";
    EXPECT_EQ(scene.variants.Ind, 2);
}

// Each call builds a fresh scene, so two runs differ in nothing but the seed. The journal is
// copied out before the scene ends.
Clips RandomPlays(std::uint64_t seed, int count) {
    VariantScene scene(seed);
    for (int i = 0; i < count; ++i) scene.variants.PlayRandom(*scene.source);
    return scene.journal.Started;
}

TEST(AudioVariant, ARandomPickFollowsTheWorldsSeedAndNeverRepeatsTheLastVariant) {
    const Clips first = RandomPlays(7, 24);
    EXPECT_EQ(RandomPlays(7, 24), first) << "the same seed, the same sounds";
    bool another_differs = false;
    // One differing seed among 8 to 11 is enough, as a single other seed might happen to give the
    // same sequence.
    for (std::uint64_t seed = 8; seed < 12; ++seed)
        another_differs |= RandomPlays(seed, 24) != first;
    EXPECT_TRUE(another_differs);
    for (std::size_t i = 1; i < first.size(); ++i) {
        EXPECT_NE(first[i], first[i - 1]) << "play " << i;
    }
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_NE(std::find(first.begin(), first.end(), name), first.end()) << name;
    }
}

TEST(AudioPlayer, PlaysItsListInItsOwnTurnAndLeavesThePitch) {
    VariantScene scene;
    platform::SceneObject& object = scene.world.CreateObject("player");
    CAudioPlayer& player = object.AddComponent<CAudioPlayer>();
    AudioSource& own = object.AddComponent<AudioSource>();
    // AddComponent already woke the player when there was no source beside it, so Awake is called
    // again by hand to find the one added since.
    player.Awake();  // the source came after the player: take it now
    EXPECT_EQ(player.mAudioSource.Get(), &own);
    player.PlayList = scene.variants;
    player.PlayList.StartAtStartupWhenTimeoutExceeded = true;  // the list's own: not used
    player.PlayList.Clips[1].PitchEnabled = true;
    player.PlayList.Clips[1].Pitch = 2.0f;
    player.StartAtStartupWhenTimeoutExceeded = true;
    player.TimeoutSecond = 1.0f;

    // The sound goes to the source passed in, not to the player's own, so the checks look at the
    // scene's source.
    player.PlayNext(*scene.source);
    player.PlayNext(*scene.source);
    // The second clip asks for pitch 2 and has it enabled, yet the player leaves the source's
    // pitch alone, unlike PlayNext of the list itself.
    EXPECT_EQ(scene.source->Pitch(), 1.0f);
    scene.Frames(3);  // 1.5 s
    player.PlayNext(*scene.source);
    EXPECT_EQ(scene.journal.Started, (Clips{"a", "b", "a"}));
    // The 1.5 s pause is over the player's limit of 1 s, so the turn restarted at 0, played "a"
    // and moved on to 1.
    EXPECT_EQ(player.Ind, 1);
    EXPECT_EQ(player.PlayList.Ind, 0) << "the list's own place is not used";
}

}  // namespace
