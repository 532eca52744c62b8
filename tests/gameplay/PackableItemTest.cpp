#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/RunFixture.h"
#include "support/ExpectNear.h"

using platform::Vec3;
using runtest::RunLevel;
using runtest::SixtyFourthFrames;
using testsupport::ExpectNear;

namespace {

constexpr float Pi = 3.14159265358979f;

TEST(PackableItem, AnItemTouchedByTheStackJumpsIntoTheSuitcaseAlongAnArcFromTheGround) {
    RunLevel l(SixtyFourthFrames());
    l.StartRun();
    CLuggage& s = l.AddSuitcase({0, 0.3f, 2});
    l.Stack(s);
    const Vec3 start(0.4f, 0.3f, 12.0f);
    CPackableItem& item = l.AddItem(start);
    int increases = 0;
    l.player->AddListenerIncreasedPackedItemCountEvent([&] { ++increases; });
    l.vibration->Pulses.clear();
    ASSERT_TRUE(l.FramesUntil([&] { return !item.GetIsCollectable(); }));  // the suitcase's touch

    EXPECT_EQ(s.GetPackedItemCount(), 1);
    ASSERT_EQ(s.GetPackedItems().size(), 1u);
    EXPECT_EQ(s.GetPackedItems()[0].Get(), &item);
    EXPECT_EQ(l.player->GetTotalCollectedPackedItemCount(), 1);
    EXPECT_EQ(increases, 1);
    EXPECT_EQ(l.vibration->Pulses, std::vector<EHapticTypes>{EHapticTypes::LightImpact});
    std::vector<Vec3> aims;  // where each next step aims
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        // The height is measured from the ground, whatever the heights of start and suitcase.
        EXPECT_NEAR(item.GetTransform().Position().y, 2.5f * std::sin(Pi * k / 16.0f), 1e-4f);
        EXPECT_FALSE(l.IsRetired(item));
        aims.push_back(s.GetPackPosition());  // the suitcase keeps moving
        l.Frames(1);
        if (k == 7) {
            const Vec3 target = aims.back();
            // The top, halfway: InOutQuintic(0.5) is 0.5, so halfway along too.
            const Vec3 p = item.GetTransform().Position();
            EXPECT_FLOAT_EQ(p.y, 2.5f);
            EXPECT_NEAR(p.x, (start.x + target.x) / 2, 1e-4f);
            EXPECT_NEAR(p.z, (start.z + target.z) / 2, 1e-4f);
        }
    }
    EXPECT_TRUE(l.IsRetired(item)) << "0.25 s after the touch";
    ExpectNear(item.GetTransform().Position(), aims[14]);  // the last step's aim, exactly
}

TEST(PackableItem, AnItemSentToAFullSuitcaseFliesInAndVanishesUncounted) {
    RunLevel l(SixtyFourthFrames());
    l.Frames(1);
    std::vector<CLuggage*> stack;
    for (int i = 0; i < 3; ++i) {
        stack.push_back(&l.AddSuitcase({0, 0.3f, 5.0f + i}));
        l.Stack(*stack.back());
    }
    for (int i = 0; i < 3; ++i) l.Touch(l.AddItem({0, 0.3f, 20}));
    l.player->DropLuggage(*stack[2]);  // the fill index goes back to 0; 0 and 1 are full
    ASSERT_EQ(l.player->GetTotalCollectedPackedItemCount(), 2);

    CPackableItem& lost = l.AddItem({0, 0.3f, 20});
    l.Touch(lost);  // 0 is full: sent on to 1, which is full too
    EXPECT_FALSE(lost.GetIsCollectable());
    EXPECT_EQ(stack[1]->GetPackedItemCount(), 1);
    EXPECT_EQ(stack[1]->GetPackedItems().size(), 1u);
    EXPECT_EQ(l.player->GetTotalCollectedPackedItemCount(), 2);
    l.Frames(7);
    EXPECT_FLOAT_EQ(lost.GetTransform().Position().y, 2.5f) << "it still jumps";
    l.Frames(9);
    EXPECT_TRUE(l.IsRetired(lost));

    CLuggage& fresh = l.AddSuitcase({0, 0.3f, 5});
    l.Stack(fresh);
    l.Touch(l.AddItem({0, 0.3f, 20}));  // past the full ones: the empty one takes it
    EXPECT_EQ(fresh.GetPackedItemCount(), 1);
    EXPECT_EQ(l.player->GetTotalCollectedPackedItemCount(), 3);
}

TEST(PackableItem, AnItemTouchedWithNoSuitcaseToFillStaysWhereItIsAndCollectable) {
    struct Case {
        const char* name;
        int suitcases;  // each filled before the item comes
    };
    const Case cases[] = {{"no suitcase", 0}, {"every suitcase full", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunLevel l;
        l.Frames(1);
        for (int i = 0; i < c.suitcases; ++i) {
            l.Stack(l.AddSuitcase({0, 0.3f, 5.0f + i}));
            l.Touch(l.AddItem({0, 0.3f, 20}));
        }
        l.vibration->Pulses.clear();
        CPackableItem& item = l.AddItem({0, 0.3f, 30});
        l.Touch(item);
        l.Frames(20);
        EXPECT_TRUE(item.GetIsCollectable());
        ExpectNear(item.GetTransform().Position(), {0, 0.3f, 30});
        EXPECT_FALSE(l.IsRetired(item));
        EXPECT_TRUE(l.vibration->Pulses.empty());

        CLuggage& late = l.AddSuitcase({0, 0.3f, 8});  // a suitcase later: it can be packed now
        l.Stack(late);
        l.Touch(item);
        EXPECT_EQ(late.GetPackedItemCount(), 1);
    }
}

}  // namespace
