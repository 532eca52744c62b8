/*
 * Moves a particle hand about a scene and checks that the start size set on its system is 0.15
 * times the hand's distance from the origin, at creation and after a frame.
 */
#include "ui/hints/CHandIndicator.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "ui/hints/HintTestScene.h"

using platform::Vec3;

TEST(CHandIndicator, TheHandsSizeGrowsWithItsDistanceToTheCamera) {
    hinttest::HintScene scene;
    platform::SceneObject& hand = scene.world.CreateObject("Hand");
    hand.GetTransform().SetLocalPosition(Vec3(0, 0, 2));
    auto& system = hand.AddComponent<platform::ParticleSystem>();
    hand.AddComponent<CHandIndicator>();
    // No frame has run yet: adding the component is enough to give 2 * 0.15 = 0.3.
    EXPECT_FLOAT_EQ(system.StartSize(), 0.3f) << "at creation";
    struct Case {
        Vec3 at;
        float size;
    };
    // (3, 4, 0) is 5 away, so 5 * 0.15 = 0.75.
    for (const Case& c : {Case{{0, 0, 10}, 1.5f}, Case{{3, 4, 0}, 0.75f}}) {
        hand.GetTransform().SetLocalPosition(c.at);
        scene.Frames(1);
        EXPECT_FLOAT_EQ(system.StartSize(), c.size);
    }
}
