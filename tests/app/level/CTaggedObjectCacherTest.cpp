/*
 * Exercises CTaggedObjectCacher on two small trees, one for walking, looking up, switching and
 * destroying, the other for cloning. A walk below a root fills the list of a tag, and later calls
 * answer from that list: switching an object on afterwards does not add it, and a destroyed object
 * leaves a null entry. Entries are either scene objects or components. Both kinds keep the same
 * positions, so an object without the wanted component takes up a null entry instead of being
 * dropped.
 */
#include "app/level/CTaggedObjectCacher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/level/LevelTestSupport.h"
#include "foundation/FoundationTestSupport.h"
#include "support/ExpectNear.h"
#include "support/LogCapture.h"

namespace {

using leveltest::Marker;
using leveltest::Tagged;
using platform::SceneObject;

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    for (const SceneObject* o : objects) out.push_back(o ? o->Name() : "<none>");
    return out;
}

// Level
//   A (X, Marker)     A1 (X) below A
//   B (Y)             B1 (X, switched off) below B, B2 (X) below B1
//   C (X, Marker)
class TaggedCache : public testing::Test {
protected:
    TaggedCache() {
        SceneObject& a = Tagged(world, level, "A", "X");
        a.AddComponent<Marker>();
        Tagged(world, a, "A1", "X");
        SceneObject& b = Tagged(world, level, "B", "Y");
        b1 = &Tagged(world, b, "B1", "X", false);
        Tagged(world, *b1, "B2", "X");
        Tagged(world, level, "C", "X").AddComponent<Marker>();
    }

    // Has to be declared before `level`, which is created from it: members are initialised in the
    // order of their declaration.
    platform::World world{foundationtest::FixedFrames(0.25)};
    SceneObject& level = world.CreateObject("Level");
    SceneObject* b1 = nullptr;
    CTaggedObjectCacher cache;
};

TEST_F(TaggedCache, WalksDepthFirstAndTakesOnlyObjectsWhoseOwnFlagIsOn) {
    cache.CacheChildSceneNodesForGivenTag(level, "X");
    // B2 sits below a switched-off object but its own flag is on: it is taken.
    const std::vector<std::string> expected = {"A", "A1", "B2", "C"};
    EXPECT_EQ(Names(cache.GetAll<SceneObject>("X")), expected);

    // Switched on after the walk: still not listed.
    b1->SetActive(true);
    EXPECT_EQ(Names(cache.GetAll<SceneObject>("X")), expected);
}

TEST_F(TaggedCache, CachingATagTwiceListsEveryObjectTwice) {
    cache.CacheChildSceneNodesForGivenTag(level, "X");
    cache.CacheChildSceneNodesForGivenTag(level, "X");
    EXPECT_EQ(Names(cache.GetAll<SceneObject>("X")),
              (std::vector<std::string>{"A", "A1", "B2", "C", "A", "A1", "B2", "C"}));
    // The first walk filled positions 0 to 3, so position 4 is the start of the second walk, which
    // is A again.
    EXPECT_EQ(cache.GetSceneNodeAtForGivenTag("X", 4)->Name(), "A");
}

TEST_F(TaggedCache, AskingBeyondAListIsReportedAndAnswersNull) {
    cache.CacheChildSceneNodesForGivenTag(level, "X");
    // A tag that was not cached has an empty list, so even index 0 is out of range for it in the
    // table below.
    EXPECT_TRUE(cache.GetObjectsOfGivenTag("NeverCached").empty());

    struct Case {
        const char* tag;
        std::size_t index;
    };
    // Four objects are listed for X, so 0 to 3 are valid and 4 is the first index beyond.
    const Case cases[] = {{"X", 4}, {"X", 1000}, {"NeverCached", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.index));
        testsupport::LogCapture log;
        EXPECT_EQ(cache.GetSceneNodeAtForGivenTag(c.tag, c.index), nullptr);
        EXPECT_EQ(cache.GetComponentOfSceneNodeAtForGivenTag<Marker>(c.tag, c.index), nullptr);
        // The capture is new in each pass, so the two errors belong to the two lookups above. This
        // has to be an ASSERT because the next lines index into the list.
        ASSERT_EQ(log.Errors().size(), 2u);
        EXPECT_NE(log.Errors()[0].find(std::string("\"") + c.tag + "\""), std::string::npos);
        EXPECT_NE(log.Errors()[0].find(std::to_string(c.index)), std::string::npos);
    }
}

TEST_F(TaggedCache, ComponentEntriesKeepTheObjectsPositions) {
    cache.CacheChildComponentsForGivenTag<Marker>(level, "X");
    const std::vector<Marker*> markers = cache.GetAll<Marker>("X");
    // There are four entries but only two Markers: the gaps keep each component at the index of
    // its object.
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[0], level.FindChild("A")->GetComponent<Marker>());
    EXPECT_EQ(markers[1], nullptr);  // A1 has no Marker
    EXPECT_EQ(markers[2], nullptr);  // nor has B2
    EXPECT_EQ(markers[3], level.FindChild("C")->GetComponent<Marker>());
    // A component entry is not a scene object.
    EXPECT_EQ(cache.GetSceneNodeAtForGivenTag("X", 0), nullptr);

    // A separate cache, because walking a tag again adds entries to its list and does not replace
    // them.
    CTaggedObjectCacher nodes;
    nodes.CacheChildSceneNodesForGivenTag(level, "X");
    EXPECT_EQ(nodes.GetComponentsOfSceneNodeAtForGivenTag<Marker>("X"), markers);
    EXPECT_EQ(nodes.GetComponentOfSceneNodeAtForGivenTag<Marker>("X", 3), markers[3]);
}

TEST_F(TaggedCache, SwitchesTheCachedObjectsOnAndOff) {
    CTaggedObjectCacher components;
    components.CacheChildComponentsForGivenTag<Marker>(level, "X");
    components.SetActiveAllComponentForGivenTag("X", false);
    EXPECT_FALSE(level.FindChild("A")->ActiveSelf());
    EXPECT_TRUE(level.FindChild("A/A1")->ActiveSelf());  // its entry is empty
    EXPECT_FALSE(level.FindChild("C")->ActiveSelf());

    // A and C are switched off by now, so this walk lists A1 and B2, and the two loops below check
    // those.
    cache.CacheChildSceneNodesForGivenTag(level, "X");
    cache.SetActiveAllSceneNodeForGivenTag("X", false);
    for (SceneObject* o : cache.GetAll<SceneObject>("X"))
        EXPECT_FALSE(o->ActiveSelf()) << o->Name();
    cache.SetActiveAllSceneNodeForGivenTag("X", true);
    for (SceneObject* o : cache.GetAll<SceneObject>("X")) EXPECT_TRUE(o->ActiveSelf()) << o->Name();
}

TEST_F(TaggedCache, DestroysTheActiveTaggedDescendantsAndDestroyedEntriesReadNull) {
    cache.CacheChildSceneNodesForGivenTag(level, "X");
    // A new, empty cacher is enough, since destroying walks the tree below `level` and needs no
    // cached list.
    CTaggedObjectCacher().DestroyAllActiveChildsObjectsForGivenTag(level, "X");
    // The frame lets the destruction take effect before the tree is inspected.
    world.Frame();

    EXPECT_EQ(level.FindChild("A"), nullptr);
    EXPECT_EQ(level.FindChild("C"), nullptr);
    ASSERT_NE(level.FindChild("B/B1"), nullptr);  // switched off: kept
    // B2 is gone although its parent stays: its own flag decides, as it does in the caching walk.
    EXPECT_EQ(level.FindChild("B/B1/B2"), nullptr);
    testsupport::LogCapture log;
    // The list does not shrink; its four entries stay in place and read null.
    EXPECT_EQ(Names(cache.GetAll<SceneObject>("X")),
              (std::vector<std::string>{"<none>", "<none>", "<none>", "<none>"}));
    EXPECT_EQ(cache.GetSceneNodeAtForGivenTag("X", 0), nullptr);
    EXPECT_TRUE(log.Errors().empty());  // within the list: no index error
}

// Clones are fresh builds of the source's blueprint, placed where the source is.
class TaggedCacheClones : public testing::Test {
protected:
    TaggedCacheClones() {
        // The offset makes local and world positions differ: S1 at local (1, 2, 3) stands at (11,
        // 2, 3). A clone at the root that took over only the local numbers would be caught.
        holder.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        SceneObject& s1 = leveltest::FromBlueprint(world, holder, "S1", "X");
        s1.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        SceneObject& s2 = leveltest::FromBlueprint(world, holder, "S2", "X");
        s2.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
        // The quarter turn gives the rotation check something to find; S1 is not turned at all.
        s2.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    }

    void ExpectCopyOf(const SceneObject& copy, const std::string& source_name, bool active,
                      const SceneObject* parent) {
        SCOPED_TRACE(source_name);
        // Clones are named "cloned S1" and so on, so this finds the source even when its clones
        // sit under the same holder.
        const SceneObject& source = *holder.FindChild(source_name);
        EXPECT_EQ(copy.Name(), "cloned " + source_name);
        EXPECT_EQ(copy.ActiveSelf(), active);
        EXPECT_EQ(copy.Parent(), parent);
        testsupport::ExpectNear(copy.GetTransform().Position(), source.GetTransform().Position());
        // The dot product of two unit quaternions is 1 for equal rotations. If the clone of S2 had
        // lost its 90 degrees, it would be cos 45, about 0.707.
        EXPECT_NEAR(glm::dot(copy.GetTransform().Rotation(), source.GetTransform().Rotation()),
                    1.0f, 1e-4f);
        EXPECT_NE(&copy, &source);
    }

    platform::World world{foundationtest::FixedFrames(0.25)};
    SceneObject& level = world.CreateObject("Level");
    SceneObject& holder = world.CreateObject("Holder", &level);
    CTaggedObjectCacher cache;
};

TEST_F(TaggedCacheClones, ComponentClonesAreNamedPlacedAndParentedAsAsked) {
    // Cached once, before the loop: the clones made in the first pass are not listed, so the
    // second pass again gives two copies and not four.
    cache.CacheChildComponentsForGivenTag<Marker>(level, "X");
    struct Case {
        const char* name;
        bool is_active;
        bool sibling;
    };
    const Case cases[] = {{"inactive siblings", false, true}, {"active at the root", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Marker*> copies =
            cache.CloneAllComponentForGivenTag<Marker>("X", c.is_active, c.sibling);
        ASSERT_EQ(copies.size(), 2u);
        // A sibling clone goes under the source's parent, while a clone at the root has no parent
        // at all.
        ExpectCopyOf(copies[0]->GetSceneObject(), "S1", c.is_active, c.sibling ? &holder : nullptr);
        ExpectCopyOf(copies[1]->GetSceneObject(), "S2", c.is_active, c.sibling ? &holder : nullptr);
    }
}

TEST_F(TaggedCacheClones, SceneNodeClonesLeaveOutWhatCannotBeCloned) {
    // Made directly in the world and not from a blueprint, so there is nothing to build a fresh
    // copy from.
    Tagged(world, holder, "BuiltInCode", "X");
    cache.CacheChildSceneNodesForGivenTag(level, "X");
    testsupport::LogCapture log;
    const std::vector<SceneObject*> copies = cache.CloneAllSceneNodesForGivenTag("X", true, true);
    // Three objects are cached and two copies come back: the one that cannot be cloned is left
    // out, not returned as null.
    ASSERT_EQ(copies.size(), 2u);
    ExpectCopyOf(*copies[0], "S1", true, &holder);
    ExpectCopyOf(*copies[1], "S2", true, &holder);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "BuiltInCode"));
    // The cache itself is unchanged by cloning.
    EXPECT_EQ(cache.GetObjectsOfGivenTag("X").size(), 3u);
}

}  // namespace
