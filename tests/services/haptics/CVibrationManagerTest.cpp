/*
 * Checks how the vibration manager passes haptic requests, single or as a timed series, to the
 * implementor found in its holder. The fixture leaves the manager asleep so that a test can swap
 * the holder before Wake, which is when the manager looks the implementor up. A recorder then
 * notes each pulse with its frame number, and fixed frame lengths make the timing of a series
 * countable in frames.
 */
#include "services/haptics/CVibrationManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

namespace {

// Used both to send the kinds and to build the expected list, so the order is stated in one place.
constexpr EHapticTypes EveryKind[] = {
    EHapticTypes::Selection,   EHapticTypes::Success,     EHapticTypes::Warning,
    EHapticTypes::Failure,     EHapticTypes::LightImpact, EHapticTypes::MediumImpact,
    EHapticTypes::HeavyImpact, EHapticTypes::RigidImpact, EHapticTypes::SoftImpact,
    EHapticTypes::None,
};

struct Pulse {
    EHapticTypes Kind;
    std::int64_t Frame;
};
using Pulses = std::vector<Pulse>;

// Drops the frame numbers for tests that care about the kinds and their order but not about
// timing.
std::vector<EHapticTypes> KindsOf(const Pulses& pulses) {
    std::vector<EHapticTypes> kinds;
    for (const Pulse& p : pulses) kinds.push_back(p.Kind);
    return kinds;
}

// Notes each pulse with the frame it came in, in a journal that outlives it.
class RecordingImplementor : public platform::Component, public IVibrationImplementor {
public:
    explicit RecordingImplementor(Pulses& journal) : journal_(journal) {}
    void Haptic(EHapticTypes type) override { journal_.push_back({type, Time().FrameCount()}); }

private:
    Pulses& journal_;
};

// A component without IVibrationImplementor, to put in the holder where an implementor belongs.
class SomethingElse : public platform::Component {};

// The manager on "Haptics" with its implementor beside it as the holder, woken when the test
// has set it up, in a world of 0.04 s frames.
struct HapticsScene {
    HapticsScene() : world(testsupport::FixedFrames(0.04)) {
        platform::SceneObject& object = world.CreateObject("Haptics");
        object.SetActive(false);
        manager = &object.AddComponent<CVibrationManager>();
        manager->VibrationImplemtorHolder = &object.AddComponent<RecordingImplementor>(pulses);
    }
    void Wake() { manager->GetSceneObject().SetActive(true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }

    // Declared before the world because members are destroyed in reverse order: the recorder holds
    // a reference to this journal, which must last until the world has taken its components down.
    Pulses pulses;
    platform::World world;
    CVibrationManager* manager = nullptr;
};

TEST(VibrationManager, EveryKindReachesTheImplementorUnlessVibrationIsOff) {
    struct Case {
        const char* name;
        bool off;
    };
    for (const Case& c : {Case{"on", false}, Case{"off", true}}) {
        SCOPED_TRACE(c.name);
        HapticsScene scene;
        scene.Wake();
        EXPECT_EQ(CVibrationManager::Instance.Get(), scene.manager);
        scene.manager->VibrationOff = c.off;
        for (EHapticTypes kind : EveryKind) scene.manager->Haptic(kind);
        scene.manager->HapticRepeat(EHapticTypes::Success, 3, 0.1f);
        // The three pulses fall on frames 0, 3 and 6 after the call, so ten frames are enough for
        // the series to end.
        scene.Frames(10);
        if (c.off) {
            EXPECT_TRUE(scene.pulses.empty());
        } else {
            std::vector<EHapticTypes> expected(std::begin(EveryKind), std::end(EveryKind));
            expected.insert(expected.end(), 3, EHapticTypes::Success);
            EXPECT_EQ(KindsOf(scene.pulses), expected);
        }
    }
}

TEST(VibrationManager, WithoutAWorkingImplementorRequestsAreDropped) {
    struct Case {
        const char* name;
        void (*configure)(HapticsScene&);
        const char* error;  // the line creation writes, or null
    };
    // An empty holder is accepted without a word, while a holder of the wrong type is reported
    // with the names of both objects. Either way the manager ends up with a null implementor.
    const Case cases[] = {
        {"no holder", [](HapticsScene& s) { s.manager->VibrationImplemtorHolder.Reset(); },
         nullptr},
        {"a holder that is no implementor",
         [](HapticsScene& s) {
             s.manager->VibrationImplemtorHolder =
                 &s.world.CreateObject("Settings").AddComponent<SomethingElse>();
         },
         "CVibrationManager on \"Haptics\": VibrationImplemtorHolder (on \"Settings\") does not "
         "implement IVibrationImplementor; haptics are dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        HapticsScene scene;
        // Must come before Wake; the holder is looked up there, so a later change would not be
        // tested.
        c.configure(scene);
        scene.Wake();
        EXPECT_EQ(scene.manager->VibrationImplementor, nullptr);
        if (c.error) {
            EXPECT_EQ(log.Errors(), std::vector<std::string>{c.error});
        } else {
            EXPECT_TRUE(log.Errors().empty());
        }
        scene.manager->Haptic(EHapticTypes::HeavyImpact);
        scene.manager->HapticRepeat(EHapticTypes::Warning, 2, 0.0f);
        // Gives a series that had been started in spite of the missing implementor the time to
        // show up.
        scene.Frames(3);
        EXPECT_TRUE(scene.pulses.empty());
    }
}

TEST(VibrationManager, AnImplementorThatIsGoneIsNoLongerCalled) {
    HapticsScene scene;
    Pulses device_pulses;
    platform::SceneObject& device = scene.world.CreateObject("Device");
    // Replaces the recorder on the manager's own object, so that the implementor can be destroyed
    // while the manager lives on.
    scene.manager->VibrationImplemtorHolder =
        &device.AddComponent<RecordingImplementor>(device_pulses);
    scene.Wake();
    scene.manager->HapticRepeat(EHapticTypes::LightImpact, 5, 0.0f);
    // The first pulse is made inside the HapticRepeat call, before a frame has run.
    EXPECT_EQ(device_pulses.size(), 1u);

    // Destroyed with four of the five pulses still due. Both the running series and the new single
    // request must notice that the implementor is gone.
    scene.world.DestroyNow(device);
    scene.Frames(3);
    scene.manager->Haptic(EHapticTypes::LightImpact);
    EXPECT_EQ(device_pulses.size(), 1u);
}

TEST(VibrationManager, RepeatedPulsesComeTheirDurationApart) {
    HapticsScene scene;
    scene.Wake();
    for (int count : {0, -2}) scene.manager->HapticRepeat(EHapticTypes::Success, count, 0.1f);
    scene.Frames(3);
    EXPECT_TRUE(scene.pulses.empty()) << "no series of zero or fewer pulses";

    // 0.04 s frames: the first pulse at once, then one at each frame that lies 0.1 s on.
    const std::int64_t start = scene.world.Time().FrameCount();
    scene.manager->HapticRepeat(EHapticTypes::MediumImpact, 3, 0.1f);
    scene.Frames(12);
    EXPECT_EQ(KindsOf(scene.pulses), std::vector<EHapticTypes>(3, EHapticTypes::MediumImpact));
    std::vector<std::int64_t> frames;
    for (const Pulse& p : scene.pulses) frames.push_back(p.Frame);
    // Each wait starts at the previous pulse: frames of 0.04 s add up to 0.04, 0.08 and 0.12, so
    // 0.1 s is passed on the third frame, and again three frames later. Counted from the start of
    // the series, the last pulse would be due at 0.2 s, about frame 5.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{start, start + 3, start + 6}));
}

TEST(VibrationManager, VibrationSwitchedOffDuringASeriesLetsItFinish) {
    HapticsScene scene;
    scene.Wake();
    scene.manager->HapticRepeat(EHapticTypes::SoftImpact, 3, 0.1f);
    // The switch is read when a request comes in and not for each pulse, so the two pulses still
    // due are made.
    scene.manager->VibrationOff = true;
    scene.manager->Haptic(EHapticTypes::HeavyImpact);  // a single pulse is dropped
    scene.Frames(12);
    EXPECT_EQ(KindsOf(scene.pulses), std::vector<EHapticTypes>(3, EHapticTypes::SoftImpact));
}

}  // namespace
