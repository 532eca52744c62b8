/*
 * Follows trails around the pool: idle, taken for use, parked while their particles fade, and idle
 * again. Taking more than are idle makes new ones, and parking leaves a trail visible until a
 * recycle pass finds it ready or is forced. Handles kept by a test still refer to the same objects
 * once the pool has them back, which is how their reset state is read.
 */
#include "ui/hints/CTouchGestureTrailPool.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/hints/HintTestScene.h"

using platform::SceneObject;

namespace {

struct Pool : hinttest::HintScene {
    CTouchGestureTrailPool pool;
    SceneObject* parent = nullptr;
    SceneObject* trail_template = nullptr;

    Pool() {
        parent = &Ui("Trails");
        trail_template = &TrailTemplate(hinttest::TrailBlueprint::Kind::Ui, parent);
        pool.Fill(world, trail_template, parent->GetComponent<platform::RectTransform>(), 3);
    }
    CTouchGestureTrailPool::STrail Take() {
        CTouchGestureTrailPool::STrail trail = pool.Take(world);
        trail.Object->SetActive(true);  // as the hint shows what it takes
        return trail;
    }
};

TEST(CTouchGestureTrailPool, AnEmptyPoolMakesAFreshTrailAndNeverHandsOneOutTwice) {
    Pool scene;
    EXPECT_FALSE(scene.trail_template->ActiveSelf()) << "the template is hidden";
    std::set<const SceneObject*> taken;
    // Five takes from a pool filled with three: the last two find nothing idle and get new trails
    // under the same parent.
    for (int i = 0; i < 5; ++i) {
        const CTouchGestureTrailPool::STrail trail = scene.Take();
        ASSERT_TRUE(trail);
        ASSERT_NE(trail.Effect.Get(), nullptr);
        EXPECT_TRUE(taken.insert(trail.Object.Get()).second) << "trail " << i << " was in use";
        EXPECT_EQ(trail.Object->Parent(), scene.parent);
    }
    EXPECT_TRUE(taken.contains(scene.trail_template)) << "the template's own is one of them";
    EXPECT_TRUE(scene.pool.Idle().empty());
}

TEST(CTouchGestureTrailPool, ParkedTrailsComeBackWhenTheirParticlesHaveDiedOrWhenForced) {
    Pool scene;
    CTouchGestureTrailPool::STrail fading = scene.Take();
    CTouchGestureTrailPool::STrail spent = scene.Take();
    // Three live particles keep this trail back, while the other has none and is ready at once.
    fading.Effect->Emit(3);
    fading.Object->GetTransform().SetLocalPosition(platform::Vec3(50, 60, 0));
    scene.pool.Park(fading);
    scene.pool.Park(spent);

    // Three trails less the two taken leave one idle; the spent one makes it two.
    scene.pool.RecyclePass(false);
    ASSERT_EQ(scene.pool.Pending().size(), 1u);
    EXPECT_EQ(scene.pool.Pending().front().Object.Get(), fading.Object.Get()) << "still alive";
    EXPECT_EQ(scene.pool.Idle().size(), 2u);
    EXPECT_FALSE(spent.Object->ActiveSelf());

    // Forcing clears live particles as well, then hides the trail and returns it to local zero.
    scene.pool.RecyclePass(true);
    EXPECT_TRUE(scene.pool.Pending().empty());
    EXPECT_EQ(scene.pool.Idle().size(), 3u);
    EXPECT_FALSE(fading.Object->ActiveSelf());
    EXPECT_EQ(fading.Effect->ParticleCount(), 0) << "nothing left to show when it comes back";
    EXPECT_EQ(fading.Object->GetTransform().LocalPosition(), platform::Vec3(0.0f));
}

TEST(CTouchGestureTrailPool, WithoutATemplateThereIsNoTrailToTake) {
    hinttest::HintScene scene;
    CTouchGestureTrailPool pool;
    // Without a template the requested count of 3 is ignored, and Take returns a trail that tests
    // false.
    pool.Fill(scene.world, nullptr, nullptr, 3);
    EXPECT_FALSE(pool.Take(scene.world));
}

}  // namespace
