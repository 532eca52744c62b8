/*
 * Checks the effect manager's fail emoji and the life controller that ends an object after a set
 * time. The first two tests build a whole UiTestScene and call StartFailEmojiEffect with and
 * without its template. The table test uses a bare world with a pool and steps it in fixed frames,
 * so each expected moment can be counted in frames. CTime and the log switch live outside the
 * world, which is why the fixture sets them before and after each test.
 */
#include "ui/CEffectManagerBase.h"

#include <gtest/gtest.h>

#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CTime.h"
#include "foundation/FoundationTestSupport.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"
#include "ui/CLifeController.h"
#include "ui/UiTestScene.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using uitest::UiTestScene;

TEST(EffectManager, FailEmojiIsAFourTimesCopyRidingOnTheMainCamera) {
    UiTestScene scene;
    platform::Transform& cam = scene.main_camera->GetTransform();
    cam.SetPosition(Vec3(0.0f, 3.0f, -4.0f));
    cam.SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
    EXPECT_EQ(CEffectManagerBase::EffectManagerBaseInstance.Get(), scene.effects);

    SceneObject* emoji = scene.effects->StartFailEmojiEffect(Vec3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(emoji, nullptr);
    EXPECT_NE(emoji, &scene.Object("FailEmoji")) << "a copy, not the template";
    EXPECT_TRUE(emoji->ActiveInHierarchy());
    EXPECT_EQ(emoji->GetTransform().Parent(), &cam);
    // The camera was moved and turned above, so this fails if the given point is taken as local to
    // the camera instead of as a world position.
    EXPECT_NEAR(glm::distance(emoji->GetTransform().Position(), Vec3(1.0f, 2.0f, 3.0f)), 0.0f,
                1e-4f);
    EXPECT_EQ(emoji->GetTransform().LocalScale(), Vec3(2.0f)) << "the template's 0.5, four times";
    const auto* life = emoji->GetComponent<CLifeController>();
    ASSERT_NE(life, nullptr);
    EXPECT_FLOAT_EQ(life->LifeTimeSec, 30.0f);
    EXPECT_TRUE(life->DestroyObjectWhenFinished);
    EXPECT_TRUE(life->UseObjectPoolingSystem);
}

TEST(EffectManager, WithoutATemplateItSaysSoAndMakesNothing) {
    // Declared before the scene, so it outlives it and also collects what the scene logs while it
    // is built and torn down.
    testsupport::LogCapture log;
    UiTestScene scene;
    scene.effects->FailEmoji.Reset();
    EXPECT_EQ(scene.effects->StartFailEmojiEffect(Vec3(0.0f)), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "FailEmoji is not assigned!"));

    // The UI shows its fail panel all the same.
    scene.ui->ShowFailUIs();
    EXPECT_TRUE(scene.Shown("PanalGameEndWithFail"));
}

class LifeControllerTest : public testing::Test {
protected:
    // An eighth of a second is exact in binary: eight frames add up to 1 s without rounding.
    static constexpr float FrameSec = 0.125f;

    LifeControllerTest() : world(foundationtest::FixedFrames(FrameSec)) {
        CTime::GetInstance().Zeroize();
    }
    ~LifeControllerTest() override {
        CTime::StartUpTime = 0.0f;
        // The pool switches the info lines off and the setting outlasts the world, so later tests
        // would run without them.
        platform::Log::SetEnabled(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }

    platform::World world;
};

TEST_F(LifeControllerTest, ScalesInThenEndsAsConfigured) {
    struct Case {
        const char* name;
        bool destroy_object;
        // A negative time means no scaling: those rows keep the scale of 3 to the end.
        float scale_time_sec;
        bool object_active_after;
        // Still true in the pool row, because the object is only made inactive and keeps its
        // components.
        bool component_after;
        bool scales;  // grows from StartScale towards EndScale early in its life
        Vec3 scale_after;
    };
    const Case cases[] = {
        {"object back to the pool", true, -1.0f, false, true, false, Vec3(3.0f)},
        {"only the component goes, scaled", false, 0.5f, true, false, true, Vec3(1.0f)},
        {"only the component goes, no scaling", false, -1.0f, true, false, false, Vec3(3.0f)},
    };
    auto& pool = world.CreateObject("ObjectPool").AddComponent<CObjectPoolingSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one pool, so the list is emptied for the size check below to count this
        // row alone.
        pool.DestroyedObjects.clear();
        SceneObject& text = world.CreateObject("RewardText");
        // 3 lies outside the 0 to 1 range of the scaling, so an untouched scale cannot be mistaken
        // for a scaled one.
        text.GetTransform().SetLocalScale(Vec3(3.0f));
        auto& life = text.AddComponent<CLifeController>();
        life.LifeTimeSec = 1.0f;
        life.DestroyObjectWhenFinished = c.destroy_object;
        life.ScaleTimeSec = c.scale_time_sec;
        life.StartScale = Vec3(0.0f);
        life.EndScale = Vec3(1.0f);
        int notified = 0;
        life.LifeTimeNotifier = [&notified, &text](SceneObject& o) {
            EXPECT_EQ(&o, &text);
            ++notified;
        };

        Frames(1);  // its first frame: the timer starts
        Frames(1);
        const Vec3 midway = text.GetTransform().LocalScale();
        if (c.scales) {
            EXPECT_GT(midway.x, 0.0f);
            EXPECT_LT(midway.x, 1.0f);
            EXPECT_EQ(midway.x, midway.z);
        } else {
            EXPECT_EQ(midway, Vec3(3.0f)) << "never touched";
        }
        EXPECT_EQ(notified, 0);
        // Eleven frames in all, 1.375 s, which is past the life of 1 s even though the timer
        // starts only in the first frame.
        Frames(9);
        EXPECT_EQ(notified, 1);
        EXPECT_EQ(text.ActiveSelf(), c.object_active_after);
        EXPECT_EQ(text.GetComponent<CLifeController>() != nullptr, c.component_after);
        EXPECT_EQ(text.GetTransform().LocalScale(), c.scale_after);
        EXPECT_EQ(pool.DestroyedObjects.size(), c.destroy_object ? 1u : 0u);
        // Another full second, long enough for a timer that had started over to notify again.
        Frames(8);
        EXPECT_EQ(notified, 1) << "once";
    }
}

}  // namespace
