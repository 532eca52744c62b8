/*
 * Follows single suitcases through their states: the lid and collider while opening and closing,
 * the scale pulse, the wait after being knocked off, and retirement at the level end. Timed tests
 * use frames of 1/64 s, so a quarter second is exactly 16 frames and each frame's value can be
 * computed. The lid tests read the live scene through one small helper, which compares the lid
 * with the closed and open rotations defined first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/RunFixture.h"
#include "support/ExpectNear.h"

using platform::Quat;
using platform::Vec3;
using runtest::RunLevel;
using runtest::SixtyFourthFrames;
using testsupport::ExpectNear;

namespace {

const Quat Closed = CLuggage::LidRotation(false);
const Quat Open = CLuggage::LidRotation(true);
// Must stay below the two rotations: it is computed from them when the file's globals are
// initialised in order.
const float LidSwingDeg = platform::AngleDeg(Closed, Open);  // 135°: from x = -90° to x = 45°

// Keeps a reference and reads the suitcase afresh on each call, so one helper can follow a whole
// swing but must not outlive the suitcase.
struct Lid {
    explicit Lid(const CLuggage& s) : suitcase(s) {}
    Quat Rotation() const {
        return suitcase.GetTransform().GetChild(0).GetChild(1).LocalRotation();
    }
    float DegFromClosed() const { return platform::AngleDeg(Rotation(), Closed); }
    // Only two exact shapes are accepted. Anything in between fails the test here instead of
    // passing quietly as closed.
    bool ColliderIsOpen() const {
        const platform::BoxCollider& box = *suitcase.GetCollider();
        if (box.Center() == Vec3(0.055f, -0.075f, 0) && box.Size() == Vec3(0.6f, 0.22f, 0.85f)) {
            return true;
        }
        EXPECT_EQ(box.Center(), Vec3(0));
        EXPECT_EQ(box.Size(), Vec3(0.5f, 0.22f, 0.85f));
        return false;
    }
    const CLuggage& suitcase;
};

TEST(Luggage, TheLidOpensOverAQuarterSecondWhenPickedUpAndClosesWhenFull) {
    RunLevel l(SixtyFourthFrames());
    l.Frames(1);
    CLuggage& s = l.AddSuitcase({0, 0.3f, 5});
    const Lid lid(s);
    EXPECT_TRUE(s.GetIsClosed());
    EXPECT_FALSE(lid.ColliderIsOpen());
    l.Stack(s);
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        l.Frames(1);
        // The swing is linear: 135 / 16 = 8.4375 degrees a frame, so 67.5 at k = 8.
        EXPECT_NEAR(lid.DegFromClosed(), LidSwingDeg * k / 16.0f, 0.05f);
        EXPECT_EQ(s.GetIsClosed(), k < 16);
        EXPECT_EQ(lid.ColliderIsOpen(), k == 16) << "the shape changes at the end only";
    }
    // The angle from closed alone would also fit a swing the wrong way, so the end is compared
    // with the open rotation itself.
    EXPECT_LT(platform::AngleDeg(lid.Rotation(), Open), 0.01f);

    l.Frames(4);
    l.Touch(l.AddItem({0, 0.3f, 20}));  // the only item it holds
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        l.Frames(1);
        EXPECT_NEAR(lid.DegFromClosed(), LidSwingDeg * (16 - k) / 16.0f, 0.05f);
        EXPECT_EQ(s.GetIsClosed(), k == 16);
        EXPECT_EQ(lid.ColliderIsOpen(), k < 16);
    }
    EXPECT_LT(lid.DegFromClosed(), 0.01f);
}

TEST(Luggage, ASuitcaseFilledWhileItsLidOpensClosesFromHalfOpen) {
    RunLevel l(SixtyFourthFrames());
    l.Frames(1);
    CLuggage& s = l.AddSuitcase({0, 0.3f, 5});
    const Lid lid(s);
    l.Stack(s);
    l.Frames(8);
    ASSERT_NEAR(lid.DegFromClosed(), LidSwingDeg / 2, 0.05f);
    l.Touch(l.AddItem({0, 0.3f, 20}));
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        l.Frames(1);
        EXPECT_NEAR(lid.DegFromClosed(), LidSwingDeg / 2 * (16 - k) / 16.0f, 0.05f);
        EXPECT_TRUE(s.GetIsClosed()) << "the opening never finished";
        EXPECT_FALSE(lid.ColliderIsOpen());
    }
    EXPECT_LT(lid.DegFromClosed(), 0.01f);
}

TEST(Luggage, TheScalePulseSwellsXAndYAndEndsExactlyAtTheInitialScale) {
    RunLevel l(SixtyFourthFrames());
    l.Frames(1);
    // Unequal scales show that the pulse multiplies the initial scale: y must grow by the same
    // ratio as x, not the same amount.
    const Vec3 initial(1, 2, 3);
    CLuggage& s = l.AddSuitcase({0, 0.3f, 5}, initial);
    const auto scale = [&] { return s.GetTransform().LocalScale(); };
    s.PlayScaleUpCr();
    float peak = 0;
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(scale().z, initial.z) << "z never grows";
        EXPECT_FLOAT_EQ(scale().y / initial.y, scale().x / initial.x);
        peak = std::max(peak, scale().x / initial.x);
        l.Frames(1);
    }
    EXPECT_GT(peak, 1.3f) << "the elastic curve overshoots the 1.25 swell";
    EXPECT_EQ(scale(), initial);

    s.PlayScaleUpCr();
    l.Frames(3);
    s.PlayScaleUpCr();  // a restart runs its whole length again
    l.Frames(6);
    EXPECT_NE(scale(), initial);
    l.Frames(4);
    EXPECT_EQ(scale(), initial);
}

TEST(Luggage, AKnockedOffSuitcaseCanBeCollectedAgainAfterAFifteenthOfASecond) {
    RunLevel l;
    l.Frames(1);
    CLuggage& first = l.AddSuitcase({0, 0.3f, 5});
    CLuggage& s = l.AddSuitcase({0, 0.3f, 6});
    l.Stack(first);
    l.Stack(s);
    l.player->DropLuggage(s);
    ASSERT_EQ(l.Stack().size(), 1u);
    // Assumes the default frame of 0.02 s: the suitcase is still refused at 0.14 s and accepted at
    // 0.16 s.
    for (int k = 1; k <= 7; ++k) {  // 0.14 s
        l.Frames(1);
        EXPECT_FALSE(s.GetIsCollectable()) << k;
    }
    l.Touch(s);
    EXPECT_FALSE(s.GetIsHaveOwner()) << "still tumbling";
    l.Frames(1);  // 0.16 s
    EXPECT_TRUE(s.GetIsCollectable());
    l.Touch(s);
    EXPECT_EQ(l.Stack(), (std::vector<CLuggage*>{&first, &s}));
    EXPECT_TRUE(s.GetPhysicsBody()->IsKinematic());
}

// Item, second suitcase and obstacle all overlap the free one, and three frames give the contacts
// time to arrive. Only a stacked suitcase packs, collects or crashes.
TEST(Luggage, AFreeSuitcaseIgnoresWhatItTouches) {
    RunLevel l;
    CLuggage& s = l.AddSuitcase({0, 0.3f, 50});
    CPackableItem& item = l.AddItem({0, 0.3f, 50});
    CLuggage& other = l.AddSuitcase({0.2f, 0.3f, 50.2f});
    l.AddObstacle({0, 0, 50});
    l.Frames(3);
    EXPECT_TRUE(item.GetIsCollectable());
    EXPECT_TRUE(other.GetIsCollectable());
    EXPECT_TRUE(s.GetIsCollectable());
    EXPECT_TRUE(s.GetPhysicsBody()->IsKinematic());
}

TEST(Luggage, TheFirstTouchOfTheLevelEndRetiresAllButTheStackAndTheItemsOnTheirWay) {
    RunLevel l;
    l.Frames(1);
    CLuggage& stacked = l.AddSuitcase({0, 0.3f, 5});
    CLuggage& free = l.AddSuitcase({0, 0.3f, 60});
    CLuggage& tumbling = l.AddSuitcase({0, 0.3f, 6});
    CLuggage& conveyed = l.AddSuitcase({0, 0.3f, 7});
    CPackableItem& waiting = l.AddItem({0, 0.3f, 70});
    CPackableItem& flying = l.AddItem({0, 0.3f, 4});
    l.Frames(1);  // they register before their first frame
    for (CLuggage* s : {&stacked, &tumbling, &conveyed}) l.Stack(*s);
    // Goes before the drop below: it is last in the stack, so dropping the one ahead of it would
    // take it along as well.
    conveyed.OnEnterConveyner();
    l.player->DropLuggage(tumbling);
    // Only the first suitcase is left in the stack, so the item is packed there and starts its
    // jump.
    l.Touch(flying);
    ASSERT_EQ(l.Stack(), (std::vector<CLuggage*>{&stacked}));

    l.conveyor->RaiseLuggageFirstTouchEvent();
    EXPECT_FALSE(l.IsRetired(stacked));
    EXPECT_TRUE(l.IsRetired(free));
    EXPECT_TRUE(l.IsRetired(tumbling));
    EXPECT_TRUE(l.IsRetired(conveyed));
    EXPECT_TRUE(l.IsRetired(waiting));
    EXPECT_FALSE(l.IsRetired(flying)) << "already packed, it finishes its jump";
    // Long enough for the quarter-second jump to end, after which the item retires by itself.
    l.Frames(20);
    EXPECT_TRUE(l.IsRetired(flying));
    EXPECT_FALSE(l.IsRetired(stacked));
}

}  // namespace
