/*
 * Checks how the Buzz back-end turns the game's haptic kinds into requests to the haptics package.
 * A recorder takes the package's place and keeps the requests in order; the kinds 0 to 9 must
 * arrive unchanged, and other values must end in an error line and no request.
 */
#include "services/haptics/CBuzzHapticImplementor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "support/LogCapture.h"
#include "support/RecordingHaptics.h"

namespace {

TEST(BuzzHapticImplementor, EachKindGoesToThePackageAsItsOwnKindWithTheFixedOptions) {
    testsupport::RecordingHaptics package;
    platform::World world;
    auto& buzz = world.CreateObject("Haptics").AddComponent<CBuzzHapticImplementor>();
    for (int value = 0; value <= 9; ++value) buzz.Haptic(static_cast<EHapticTypes>(value));

    ASSERT_EQ(package.Requests.size(), 10u);
    for (int value = 0; value <= 9; ++value) {
        SCOPED_TRACE(value);
        const platform::HapticRequest& request = package.Requests[value];
        EXPECT_EQ(static_cast<int>(request.Type), value);
        EXPECT_FALSE(request.DefaultToRegularVibrate);
        EXPECT_FALSE(request.AlsoRumble);
        EXPECT_EQ(request.RoutineHost, nullptr);
        EXPECT_EQ(request.ControllerId, -1);
    }
    // The loop compares bare numbers. These two lines tie 1 and 9 to the package's own names, so a
    // shifted enum on that side is noticed.
    EXPECT_EQ(package.Requests[1].Type, platform::HapticTypes::Success);
    EXPECT_EQ(package.Requests[9].Type, platform::HapticTypes::None);
}

TEST(BuzzHapticImplementor, AValueThatIsNoKindIsRefusedWithAnErrorLine) {
    testsupport::RecordingHaptics package;
    testsupport::LogCapture log;
    platform::World world;
    auto& buzz = world.CreateObject("Haptics").AddComponent<CBuzzHapticImplementor>();
    // The values next to the valid range 0 to 9 on either side, so both of its limits are tested.
    for (int value : {10, -1}) buzz.Haptic(static_cast<EHapticTypes>(value));

    EXPECT_TRUE(package.Requests.empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "CBuzzHapticImplementor: haptic type 10 is not supported",
                                "CBuzzHapticImplementor: haptic type -1 is not supported"}));
}

}  // namespace
