#include "main/autoplay/DragDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "gameplay/RunFixture.h"

namespace {

using Kind = DragDriver::PointerEvent::Kind;
using platform::Screen;

struct Expected {
    Kind What;
    float X;
};

void ExpectEvent(const std::optional<DragDriver::PointerEvent>& event, Expected expected,
                 const Screen& screen) {
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->What, expected.What);
    EXPECT_NEAR(event->Position.x, expected.X, 1e-3f);
    EXPECT_NEAR(event->Position.y, screen.Height * DragDriver::FingerHeightShare, 1e-3f);
}

TEST(DragDriver, AWantedOffsetIsADragOfFiveHundredPixelsPerSevenMetres) {
    const Screen screen{.Width = 1080, .Height = 1920};
    DragDriver driver;
    EXPECT_FALSE(driver.Step(0.0f, 0.0f, screen)) << "wanted where it is: the finger stays up";
    // 1.4 m is 100 px: down half of it left of the middle, then across.
    ExpectEvent(driver.Step(1.4f, 0.0f, screen), {Kind::Press, 490.0f}, screen);
    ExpectEvent(driver.Step(1.4f, 0.0f, screen), {Kind::Move, 590.0f}, screen);
    EXPECT_FALSE(driver.Step(1.4f, 0.7f, screen)) << "the drag is done; the ramp catches up";
    // Measured from where the finger went down and the command then.
    ExpectEvent(driver.Step(-2.8f, 1.4f, screen), {Kind::Move, 290.0f}, screen);
    // The steering stops at 3.5 m.
    ExpectEvent(driver.Step(9.0f, -2.8f, screen), {Kind::Move, 740.0f}, screen);
    ExpectEvent(driver.Lift(), {Kind::Release, 740.0f}, screen);
    EXPECT_FALSE(driver.Lift());
}

// 7 m is 500 px, more than a phone's width: the finger drags to the edge, waits there until
// the command has come that far, lifts, and goes down again with room for the rest.
TEST(DragDriver, ADragThatWouldLeaveTheScreenLiftsAndPressesAgain) {
    const Screen screen{.Width = 390, .Height = 844};
    const float low = 390.0f * DragDriver::EdgeMarginShare;
    const float high = 390.0f - low;
    const float at_edge = 3.5f + (low - high) / DragDriver::PixelsPerMeter;
    DragDriver driver;
    ExpectEvent(driver.Step(-3.5f, 3.5f, screen), {Kind::Press, high}, screen);
    ExpectEvent(driver.Step(-3.5f, 3.5f, screen), {Kind::Move, low}, screen);
    EXPECT_FALSE(driver.Step(-3.5f, 0.0f, screen)) << "the command is still on its way";
    ExpectEvent(driver.Step(-3.5f, at_edge, screen), {Kind::Release, low}, screen);
    const float rest = (-3.5f - at_edge) * DragDriver::PixelsPerMeter;
    ExpectEvent(driver.Step(-3.5f, at_edge, screen), {Kind::Press, 195.0f - rest / 2.0f}, screen);
    ExpectEvent(driver.Step(-3.5f, at_edge, screen), {Kind::Move, 195.0f + rest / 2.0f}, screen);
}

// The game's own steering reads the driver's finger: the command ends where it was wanted,
// across the whole road on a narrow screen.
TEST(DragDriver, TheSteeringFollowsTheFingerToTheWantedOffset) {
    runtest::RunLevel l;
    l.world.GetScreen() = Screen{.Width = 390, .Height = 844};
    DragDriver driver;
    std::optional<DragDriver::PointerEvent> next;
    l.world.SetInputFeeder([&next](platform::Input& input, std::int64_t) {
        if (next) DragDriver::Feed(input, *next);
        next.reset();
    });
    l.StartRun();
    int presses = 0;
    for (const float wanted : {3.0f, -3.2f, 0.5f}) {
        SCOPED_TRACE(wanted);
        for (int frame = 0; frame < 120; ++frame) {
            next = driver.Step(wanted, l.Command(), l.world.GetScreen());
            if (next && next->What == Kind::Press) ++presses;
            l.Frames(1);
        }
        EXPECT_NEAR(l.Command(), wanted, 1e-4f);
    }
    EXPECT_GE(presses, 3) << "6.2 m across a 390-pixel screen takes a second press";
}

}  // namespace
