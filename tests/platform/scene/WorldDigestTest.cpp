/*
 * Checks that a world's digest depends on its state and not on which instance holds it. Equal
 * samples must agree, and each listed change to a fresh sample must give a different value. The
 * changes cover frames, random draws, transforms, active state, object count and input.
 */
#include "platform/scene/WorldDigest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/World.h"

namespace {

using platform::World;
using platform::WorldDigest;

// Two objects, one frame run: the state every case starts from.
std::unique_ptr<World> Sample() {
    auto world = std::make_unique<World>();
    world->CreateObject("a").GetTransform().SetLocalPosition({1, 2, 3});
    world->CreateObject("b");
    world->Frame();
    return world;
}

TEST(WorldDigest, TheSameStateGivesTheSameDigestAndEachKindOfChangeAnother) {
    EXPECT_EQ(WorldDigest::Of(*Sample()), WorldDigest::Of(*Sample()));

    struct Case {
        const char* name;
        std::function<void(World&)> change;
    };
    // Each change runs alone on its own sample, so a difference in the digest can come from that
    // change only.
    const Case cases[] = {
        {"a frame more", [](World& w) { w.Frame(); }},
        {"a random draw", [](World& w) { w.Rng().NextU64(); }},
        {"an object moved a little",
         [](World& w) {
             // The smallest change here: 0.0001 on one axis, which a float near 3 can still hold
             // apart from 3.
             w.Find("a")->GetTransform().SetLocalPosition({1, 2, 3.0001f});
         }},
        {"an object turned",
         [](World& w) {
             w.Find("b")->GetTransform().SetLocalEulerAngles({0, 1, 0});
         }},
        {"an object scaled",
         [](World& w) {
             w.Find("b")->GetTransform().SetLocalScale({2, 2, 2});
         }},
        {"an object switched off", [](World& w) { w.Find("b")->SetActive(false); }},
        {"an object more", [](World& w) { w.CreateObject("c"); }},
        {"a touch latched",
         [](World& w) {
             w.GetInput().FeedPointer(true, {5, 5});
             w.GetInput().Latch();
         }},
    };
    const std::uint64_t unchanged = WorldDigest::Of(*Sample());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<World> world = Sample();
        c.change(*world);
        EXPECT_NE(WorldDigest::Of(*world), unchanged);
    }
}

}  // namespace
