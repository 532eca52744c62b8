/*
 * Checks how a timed component scales its object in and what is left once its 0.5 s life runs out.
 * LifeScene builds an object with the component in a pooled UI scene and collects the notifier's
 * calls; the tests set options before the first frame, step whole frames of 1/16 s, then read the
 * object, the component and the pool. The first frame adds no time to the scale-in, so 0.25 s of
 * it takes 1 + 4 frames, and the end of life falls in the ninth frame.
 */
#include "ui/CLifeController.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/CObjectPoolingSystem.h"
#include "ui/UiTestScene.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using uitest::UiTestScene;

constexpr float FrameSec = UiTestScene::FrameSec;  // 1/16 s

struct LifeScene {
    LifeScene() {
        object = &scene.world.CreateObject("Life");
        // Scale 3 is neither the start scale 1 nor the end scale 2 used below, so a scale that was
        // never touched can be told from a finished one.
        object->GetTransform().SetLocalScale(Vec3(3.0f));
        life = &object->AddComponent<CLifeController>();
        life->LifeTimeSec = 0.5f;
        // The lambda captures this, so a LifeScene has to stay where it was constructed.
        life->LifeTimeNotifier = [this](SceneObject& o) { notified.push_back(&o); };
    }
    UiTestScene scene{uitest::UiKind::Base, /*with_pool=*/true};
    SceneObject* object = nullptr;
    CLifeController* life = nullptr;
    std::vector<SceneObject*> notified;
};

TEST(LifeController, ScalesInOverScaleTimeAndLeavesTheScaleAloneWithoutOne) {
    struct Case {
        const char* name;
        float scale_time_sec;
        float after_quarter_sec;  // scale after 0.25 s
        float at_end;             // scale after its life ended
    };
    const Case cases[] = {
        {"half way through a 0.5 s scale-in, ends at its end scale", 0.5f, 1.5f, 2.0f},
        {"scale-in over after 0.125 s", 0.125f, 2.0f, 2.0f},
        {"ScaleTimeSec -1: never touched", -1.0f, 3.0f, 3.0f},
        {"ScaleTimeSec 0: never touched", 0.0f, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeScene s;
        // The object must outlive its component here, because its scale is read again after the
        // life has ended.
        s.life->DestroyObjectWhenFinished = false;
        s.life->ScaleTimeSec = c.scale_time_sec;
        s.life->StartScale = Vec3(1.0f);
        s.life->EndScale = Vec3(2.0f);
        // Five frames bring the scale-in to 0.25 s: with a scale time of 0.5 s that is 1 + (2 - 1)
        // * 0.5 = 1.5.
        s.scene.Frames(1 + static_cast<int>(0.25f / FrameSec));
        EXPECT_FLOAT_EQ(s.object->GetTransform().LocalScale().y, c.after_quarter_sec);
        s.scene.Frames(static_cast<int>(0.25f / FrameSec));
        EXPECT_EQ(s.object->GetTransform().LocalScale(), Vec3(c.at_end));
    }
}

TEST(LifeController, AtTheEndOfLifeNotifiesOnceThenRemovesTheObjectOrOnlyItself) {
    struct Case {
        const char* name;
        bool destroy_object;
        bool use_pool;
        bool object_kept;     // not destroyed
        bool object_active;   // and still shown
        bool handed_to_pool;  // on the pool's list of objects to destroy later
        bool component_kept;  // on the object handed back
    };
    const Case cases[] = {
        {"only the component goes", false, true, true, true, false, false},
        {"the object goes back to the pool", true, true, true, false, true, true},
        {"the object is destroyed outright", true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeScene s;
        s.life->DestroyObjectWhenFinished = c.destroy_object;
        s.life->UseObjectPoolingSystem = c.use_pool;
        // The raw pointers in LifeScene would dangle once the object or component is destroyed;
        // these references turn false instead, which is what the checks below read.
        const platform::Ref<SceneObject> object(s.object);
        const platform::Ref<CLifeController> life(s.life);
        s.scene.Frames(static_cast<int>(0.5f / FrameSec));
        EXPECT_TRUE(s.notified.empty()) << "alive until 0.5 s";
        s.scene.Frames(1);
        // Compares addresses without reading the object, which matters for the case that destroys
        // it outright.
        EXPECT_EQ(s.notified, std::vector<SceneObject*>{s.object});
        // Further frames give a second notification the chance to show up before the count is
        // checked.
        s.scene.Frames(3);
        EXPECT_EQ(s.notified.size(), 1u) << "once";
        EXPECT_EQ(static_cast<bool>(object), c.object_kept);
        EXPECT_EQ(static_cast<bool>(life), c.component_kept);
        if (object) {
            EXPECT_EQ(object->ActiveSelf(), c.object_active);
        }
        const auto& returned = s.scene.pool->DestroyedObjects;
        // The list is empty in the cases that bypass the pool, so it is tested before back() is
        // called.
        EXPECT_EQ(!returned.empty() && returned.back() == object, c.handed_to_pool);
    }
}

}  // namespace
