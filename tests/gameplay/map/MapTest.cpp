// Which scenery pieces the map opens: by packed items, by conveyor drops and by time.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/map/MapFixture.h"

namespace {

using maptest::MapLevel;
using maptest::Vec3;

// A candidate lies more than 30 m and at most 100 m ahead along the heading. The expected indices
// fit one scan per packed item: with {25, 40, 50, 60} and 2 items, the first scan opens 40 and 50
// and ends full at index 2; the second opens 60, runs out of pieces and leaves the index at 2.
TEST(MapItemScan, OpensTwoCandidatesPerPackedItemFromWhereTheLastFullScanEnded) {
    struct Case {
        const char* name;
        std::vector<float> ahead;  // the pieces, metres in front of the runner
        int items;
        std::vector<int> opened;
        // Position in the list ordered by distance, not in the order of adding: for {60, 40, 70,
        // 50} the second opening is the 50 m piece, index 1. A scan that falls short of its quota
        // does not move it.
        int last_index;
    };
    const Case cases[] = {
        {"two per item, nearest first", {60, 40, 70, 50}, 1, {0, 1, 0, 1}, 1},
        {"two items, four pieces", {40, 50, 60, 70}, 2, {1, 1, 1, 1}, 3},
        {"25 m ahead is passed by", {25, 40, 50, 60}, 2, {0, 1, 1, 1}, 2},
        {"exactly 30 m ahead is not in front", {30, 45}, 1, {0, 1}, 0},
        {"exactly 100 m ahead is not too far", {100}, 1, {1}, 0},
        {"120 m ahead ends the scan short of its quota", {40, 120, 130}, 1, {1, 0, 0}, 0},
        {"an item with nothing to open", {}, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLevel level;
        const std::vector<CEnvironment*> pieces = level.AddPieces(c.ahead);
        CMap& map = level.MakeMap();
        level.PackItems(c.items);
        EXPECT_EQ(MapLevel::Opened(pieces), c.opened);
        EXPECT_EQ(map.GetLastOpenedEnviIndex(), c.last_index);
        int count = 0;
        for (int open : c.opened) count += open;
        EXPECT_EQ(map.GetOpenedEnviCount(), count);
    }
}

TEST(MapItemScan, APiecePassedByAFullScanStaysHiddenForTheRestOfTheLevel) {
    MapLevel level;
    const std::vector<CEnvironment*> pieces = level.AddPieces({25, 40, 50, 60, 70});
    level.MakeMap();
    level.PackItems(1);
    ASSERT_EQ(MapLevel::Opened(pieces), (std::vector<int>{0, 1, 1, 0, 0}));
    level.MoveRunnerTo(-20.0f);  // the first piece is 45 m ahead now, but the scan starts later
    // From -20 the 60 and 70 m pieces are 80 and 90 m ahead, still within reach, so the first of
    // these two items opens both and the second finds nothing more. The 25 m piece lies before the
    // stored index and is not looked at again.
    level.PackItems(2);
    EXPECT_EQ(MapLevel::Opened(pieces), (std::vector<int>{0, 1, 1, 1, 1}));
}

TEST(MapItemScan, AFarCandidateStopsTheScanThoughNearerOnesFollowItInTheList) {
    // Heading diagonally, a piece of smaller z can lie farther along the way than one after it.
    MapLevel level(ELevelType::Summer, glm::normalize(Vec3(1, 0, 1)));
    CEnvironment& far_side = level.AddPieceAt({90, 0, 80});  // 120 m along: too far
    CEnvironment& near_side = level.AddPieceAt({0, 0, 90});  // 64 m along: a candidate
    level.MakeMap();
    // The list runs by z, so far_side (80) is met before near_side (90). Being too far ends the
    // scan, while being too near only skips the piece; the timed rule differs and skips on both
    // sides.
    level.PackItems(1);
    EXPECT_FALSE(far_side.GetIsOpened());
    EXPECT_FALSE(near_side.GetIsOpened()) << "the scan ended at the far piece";
}

TEST(MapItemScan, ATooFarPieceOpensOnceTheRunnerHasComeCloser) {
    MapLevel level;
    const std::vector<CEnvironment*> pieces = level.AddPieces({40, 120});
    level.MakeMap();
    level.PackItems(2);
    EXPECT_EQ(MapLevel::Opened(pieces), (std::vector<int>{1, 0}));
    // The earlier scans fell short, so the stored index did not move past the 120 m piece. It is
    // now 60 m ahead and the next item can still reach it.
    level.MoveRunnerTo(60.0f);
    level.PackItems(1);
    EXPECT_EQ(MapLevel::Opened(pieces), (std::vector<int>{1, 1}));
}

// All three pieces are within reach, so a scan started by either call would show up as an opening.
TEST(MapItemScan, OnlyARiseOfThePackedTotalOpensScenery) {
    MapLevel level;
    const std::vector<CEnvironment*> pieces = level.AddPieces({40, 50, 60});
    level.MakeMap();
    level.player->AddTotalCollectedPackedItemCount(0);
    level.player->AddTotalCollectedPackedItemCount(-1);
    EXPECT_EQ(MapLevel::Opened(pieces), (std::vector<int>{0, 0, 0}));
}

// The doubling happens twice, once in the runner and once in the map: 3 packed items are asked for
// as 6 and open 12 pieces, indices 0 to 11. Asking for 20 wants 40 openings, so all 15 pieces
// open, but the scan falls short and the index stays 0.
TEST(MapConveyorScan, OpensTwiceWhatTheRunnerAsksForAndNothingForAnEmptySuitcase) {
    struct Case {
        const char* name;
        int asked;  // the runner passes twice the suitcase's packed items
        int opened;
        int last_index;
    };
    const Case cases[] = {
        {"3 packed items: 3 x 2 x 2 openings", 2 * 3, 12, 11},
        {"more asked than there are candidates", 2 * 10, 15, 0},
        {"an empty suitcase", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLevel level;
        std::vector<float> ahead;
        // The pieces stand from 35 to 91 m, all strictly inside the reach, so only the quota or
        // the end of the list can stop the scan.
        for (int i = 0; i < 15; ++i) ahead.push_back(35.0f + 4.0f * static_cast<float>(i));
        const std::vector<CEnvironment*> pieces = level.AddPieces(ahead);
        CMap& map = level.MakeMap();
        map.OnDropLuggage2Conveyner(c.asked);
        EXPECT_EQ(map.GetOpenedEnviCount(), c.opened);
        EXPECT_EQ(map.GetLastOpenedEnviIndex(), c.last_index);
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(pieces[static_cast<std::size_t>(i)]->GetIsOpened(), i < c.opened) << i;
        }
    }
}

// 40 pieces: five near ones that items open, 35 far ahead in the timed window (91 to 151 m).
struct FortyPieces {
    FortyPieces() {
        near = level.AddPieces({40, 45, 50, 55, 60});
        // These stand from 110 to 144 m. From the start position an item's scan stops at the first
        // of them, so what opens here comes from the timed rule alone.
        for (int i = 0; i < 35; ++i) far.push_back(&level.AddPiece(110.0f + static_cast<float>(i)));
        map = &level.MakeMap();
    }
    int FarOpened() const {
        int n = 0;
        for (const CEnvironment* piece : far) n += piece->GetIsOpened() ? 1 : 0;
        return n;
    }
    MapLevel level;
    std::vector<CEnvironment*> near;
    std::vector<CEnvironment*> far;
    CMap* map = nullptr;
};

TEST(MapTimedOpening, StartsOnlyOnceMoreThanATenthIsOpen) {
    FortyPieces l;
    l.level.PackItems(2);
    ASSERT_EQ(l.map->GetOpenedEnviCount(), 4);
    l.level.Frames(48);  // 6 s
    l.map->OpenEnvironment();
    EXPECT_EQ(l.FarOpened(), 0) << "4 x 100 / 40 = 10 is not above 10";

    // The third item finds only the 60 m piece before the scan stops at 110 m. That makes 5 of 40,
    // or 12.5 percent, and since the scan fell short the index stays at 3.
    l.level.PackItems(1);
    ASSERT_EQ(l.map->GetOpenedEnviCount(), 5);
    // No frames pass between the refused call and this one: a call that opens nothing because of
    // the share does not restart the wait.
    l.map->OpenEnvironment();
    EXPECT_EQ(l.FarOpened(), 2);
    EXPECT_TRUE(l.far[0]->GetIsOpened() && l.far[1]->GetIsOpened()) << "the nearest first";
    EXPECT_EQ(l.map->GetOpenedEnviCount(), 7);
    EXPECT_EQ(l.map->GetLastOpenedEnviIndex(), 3) << "the timed rule leaves the scan's index";
}

TEST(MapTimedOpening, OpensTwoAtMostAndThenWaitsMoreThanFiveSeconds) {
    FortyPieces l;
    l.level.PackItems(3);
    // A frame here is 1/8 s, which binary floating point holds exactly, so 40 frames make 5 s with
    // no rounding and the strict comparison can be tested.
    l.level.Frames(40);  // exactly 5 s since the map was made
    l.map->OpenEnvironment();
    EXPECT_EQ(l.FarOpened(), 0) << "5 s is not more than 5 s";
    l.level.Frames(1);
    l.map->OpenEnvironment();
    // The second call in the same frame opens nothing, because the first one restarted the wait.
    l.map->OpenEnvironment();
    EXPECT_EQ(l.FarOpened(), 2);
    l.level.Frames(40);
    l.map->OpenEnvironment();
    EXPECT_EQ(l.FarOpened(), 2);
    l.level.Frames(1);
    l.map->OpenEnvironment();
    EXPECT_EQ(l.FarOpened(), 4);
}

TEST(MapTimedOpening, SkipsPiecesOutsideItsWindowWithoutStopping) {
    MapLevel level;
    // Open once the first two are: 2 of 7. The window is 90 to 150 m past the point 1 m ahead.
    const std::vector<CEnvironment*> pieces = level.AddPieces({40, 45, 60, 91, 120, 140, 200});
    CMap& map = level.MakeMap();
    level.PackItems(1);
    level.Frames(41);
    map.OpenEnvironment();
    EXPECT_EQ(MapLevel::Opened(pieces), (std::vector<int>{1, 1, 0, 0, 1, 1, 0}))
        << "60 m is too near, 91 m is 90 m past the point 1 m ahead";
    // The wait is over again and 4 of 7 pieces are open, so only the window can hold the rest
    // back: 60 and 91 m are too near and 200 m is too far.
    level.Frames(41);
    map.OpenEnvironment();
    EXPECT_EQ(MapLevel::Opened(pieces), (std::vector<int>{1, 1, 0, 0, 1, 1, 0}));
}

TEST(Map, WithoutPiecesOrOnceGoneItDoesNothing) {
    MapLevel level;
    {
        CMap& empty = level.MakeMap();
        // Six seconds, so the wait has passed and does not hide how the share of zero pieces is
        // handled.
        level.Frames(48);
        empty.OpenEnvironment();  // no share of nothing to compute
        empty.OnDropLuggage2Conveyner(4);
        EXPECT_EQ(empty.GetOpenedEnviCount(), 0);
    }
    level.map.reset();
    level.PackItems(1);  // the runner's list still holds the gone map's entry
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(level.log.Errors().empty()) << level.log.Errors().front();
}

}  // namespace
