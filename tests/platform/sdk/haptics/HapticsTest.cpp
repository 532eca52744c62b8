/*
 * Checks the path of a haptic pulse from the static call to whatever receives it, and the
 * vibration patterns kept for the haptic kinds. With a recording back end in place, the test reads
 * the requests it was handed; without one, the pulse should appear as a log line. The pattern
 * tests ask for a list of milliseconds that alternates between pulse and pause, and need no back
 * end.
 */
#include "platform/sdk/haptics/Haptics.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/sdk/haptics/HapticPatterns.h"
#include "support/LogCapture.h"
#include "support/RecordingHaptics.h"

namespace {

using platform::HapticPatterns;
using platform::HapticTypes;

// An empty component: the test only needs an address to find again in the recorded request.
struct RoutineHost : platform::Component {};

// None is kept in the list so that the pattern loop also covers the one kind that has no pulses.
constexpr HapticTypes EveryKind[] = {
    HapticTypes::Selection,   HapticTypes::Success,     HapticTypes::Warning,
    HapticTypes::Failure,     HapticTypes::LightImpact, HapticTypes::MediumImpact,
    HapticTypes::HeavyImpact, HapticTypes::RigidImpact, HapticTypes::SoftImpact,
    HapticTypes::None,
};

TEST(Haptics, APulseReachesTheInstalledBackEndWithEveryArgumentAsGiven) {
    // Made before the first pulse, because creating it is all this test does to have the requests
    // recorded.
    testsupport::RecordingHaptics recording;
    platform::World world;
    RoutineHost& host = world.CreateObject("Host").AddComponent<RoutineHost>();

    platform::Haptics::Haptic(HapticTypes::HeavyImpact, true, true, &host, 2);
    // Leaves out all but the kind, so the second request shows the defaults: no fallback
    // vibration, no rumble, no host and controller -1.
    platform::Haptics::Haptic(HapticTypes::Selection);

    // Stops the test here if a request is missing, since the lines below index both.
    ASSERT_EQ(recording.Requests.size(), 2u);
    const platform::HapticRequest& given = recording.Requests[0];
    EXPECT_EQ(given.Type, HapticTypes::HeavyImpact);
    EXPECT_TRUE(given.DefaultToRegularVibrate);
    EXPECT_TRUE(given.AlsoRumble);
    EXPECT_EQ(given.RoutineHost, &host);
    EXPECT_EQ(given.ControllerId, 2);
    const platform::HapticRequest& defaults = recording.Requests[1];
    EXPECT_EQ(defaults.Type, HapticTypes::Selection);
    EXPECT_FALSE(defaults.DefaultToRegularVibrate);
    EXPECT_FALSE(defaults.AlsoRumble);
    EXPECT_EQ(defaults.RoutineHost, nullptr);
    EXPECT_EQ(defaults.ControllerId, -1);
}

TEST(Haptics, WithoutAnInstalledBackEndEachPulseIsOneInfoLineNamingItsKind) {
    struct Case {
        HapticTypes type;
        const char* line;
    };
    // The last row casts a number that names no kind, which must still give one readable line.
    const Case cases[] = {
        {HapticTypes::Selection, "haptic: Selection"},
        {HapticTypes::Success, "haptic: Success"},
        {HapticTypes::Warning, "haptic: Warning"},
        {HapticTypes::Failure, "haptic: Failure"},
        {HapticTypes::LightImpact, "haptic: LightImpact"},
        {HapticTypes::MediumImpact, "haptic: MediumImpact"},
        {HapticTypes::HeavyImpact, "haptic: HeavyImpact"},
        {HapticTypes::RigidImpact, "haptic: RigidImpact"},
        {HapticTypes::SoftImpact, "haptic: SoftImpact"},
        {HapticTypes::None, "haptic: None"},
        {static_cast<HapticTypes>(12), "haptic: a value that is no haptic type"},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Empties the capture for each row, so the comparison proves that one pulse wrote exactly
        // one line.
        log.Clear();
        platform::Haptics::Haptic(c.type);
        // Asserted and not just expected, because the next line reads the first level.
        ASSERT_EQ(log.Lines, std::vector<std::string>{c.line});
        EXPECT_EQ(log.Levels[0], platform::LogLevel::Info);
    }
    // The object pool switches info lines off; the pulses then say nothing.
    platform::Log::SetEnabled(false);
    log.Clear();
    platform::Haptics::Haptic(HapticTypes::Success);
    EXPECT_EQ(log.Count(), 0u);
}

TEST(HapticPatterns, EveryKindButNoneIsAShortSeriesOfPulsesEndingOnAPulse) {
    for (HapticTypes type : EveryKind) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto pattern = HapticPatterns::For(type);
        if (type == HapticTypes::None) {
            EXPECT_TRUE(pattern.empty());
            continue;
        }
        ASSERT_FALSE(pattern.empty());
        // The series starts with a pulse and alternates, so an odd count means that it ends with a
        // pulse and not with a useless pause.
        EXPECT_EQ(pattern.size() % 2, 1u) << "on, off, …, on";
        // An entry of zero would run its two neighbours together or drop a pulse.
        for (int ms : pattern) EXPECT_GT(ms, 0);
        // Feedback, not an alarm: over well within half a second.
        EXPECT_LE(std::accumulate(pattern.begin(), pattern.end(), 0), 300);
    }
    // Numbers above and below the known kinds must give an empty pattern, not a read outside a
    // table.
    EXPECT_TRUE(HapticPatterns::For(static_cast<HapticTypes>(10)).empty());
    EXPECT_TRUE(HapticPatterns::For(static_cast<HapticTypes>(-1)).empty());
}

TEST(HapticPatterns, ImpactsGrowWithTheirWeightAndTheOutcomesReadApart) {
    // Gives the length of a one-pulse pattern, or -1 for any other. Light, medium and heavy each
    // stand once on the larger side below, where -1 would fail, so the comparisons also prove that
    // each impact is a single pulse.
    const auto single = [](HapticTypes type) {
        const auto pattern = HapticPatterns::For(type);
        return pattern.size() == 1 ? pattern[0] : -1;
    };
    EXPECT_LT(single(HapticTypes::Selection), single(HapticTypes::LightImpact));
    EXPECT_LT(single(HapticTypes::LightImpact), single(HapticTypes::MediumImpact));
    EXPECT_LT(single(HapticTypes::MediumImpact), single(HapticTypes::HeavyImpact));
    // Two pulses for a success, three for a failure; the browser test looks for the success.
    const auto success = HapticPatterns::For(HapticTypes::Success);
    // Pulse, pause, pulse: 15 + 60 + 15 makes 90 ms in all.
    EXPECT_EQ(std::vector<int>(success.begin(), success.end()), (std::vector<int>{15, 60, 15}));
    // Five entries are three pulses with two pauses between them.
    EXPECT_EQ(HapticPatterns::For(HapticTypes::Failure).size(), 5u);
}

}  // namespace
