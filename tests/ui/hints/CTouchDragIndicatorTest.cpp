/*
 * Plays the drag hint on a real particle system and reads the hand back from the single live
 * particle. The hint takes its timing from its own script and writes lifetime and duration into
 * the system; the system's burst then starts a cycle, and the hint moves and resizes the particle
 * until the script is over. Frame numbers in the tests count from the scene's creation, so frames
 * already run are subtracted before each advance.
 */
#include "ui/hints/CTouchDragIndicator.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "support/LogCapture.h"
#include "ui/hints/HintTestScene.h"

using platform::SceneObject;
using platform::Vec3;

namespace {

// A particle hand whose system bursts one particle at the start of each of its cycles, and the
// four points of its script.
struct ParticleHand : hinttest::HintScene {
    CTouchDragIndicator* hint = nullptr;
    platform::ParticleSystem* system = nullptr;
    const Vec3 start{3, -4, 10}, tap{0, 0, 10}, drag{0, 2, 10}, end{3, -5, 10};

    ParticleHand() {
        // Awake is held back until the constructor ends, so the hint wakes with its four points
        // and the system's settings in place.
        platform::World::AwakeSuspension suspension(world);
        SceneObject& hand = world.CreateObject("ParticleHand");
        hand.GetTransform().SetLocalPosition(Vec3(1, 1, 1));  // positions are in its own space
        system = &hand.AddComponent<platform::ParticleSystem>();
        system->SetStartSpeed(0.0f);
        // The hint takes this as its full size; the pressed size is 0.7 of it, 0.4 * 0.7 = 0.28.
        system->SetStartSize(0.4f);
        system->SetEmissionRate(0.0f);
        system->SetBurstCount(1);
        // Longer than the script on purpose: the test expects the hint to replace it with 4.6 s.
        system->SetStartLifetime(10.0f);
        hint = &hand.AddComponent<CTouchDragIndicator>();
        hint->StartPosition = &Point("Start", start);
        hint->TapPosition = &Point("Tap", tap);
        hint->DragPosition = &Point("Drag", drag);
        hint->EndPosition = &Point("End", end);
    }
    platform::Transform& Point(const char* name, const Vec3& at) {
        SceneObject& point = world.CreateObject(name);
        point.GetTransform().SetLocalPosition(at);
        return point.GetTransform();
    }
    // Valid only while a particle lives; at(0) throws on an empty list, so the particle count is
    // asserted before it is used.
    const platform::Particle& Hand() const { return system->Particles().at(0); }
    Vec3 HandInTheWorld() const { return system->WorldPosition(Hand()); }
};

void ExpectAt(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-4f) << actual.x << ", " << actual.y;
}

// Frames of 1/16 s: slide in 1 to 16, press 17 to 21, hold until 29, drag 30 to 45, let go 46
// to 50, rest until 54, slide out 55 to 62; the particle ends at frame 63.
TEST(CTouchDragIndicator, TheSystemsParticlePlaysTheScriptAndEndsWithIt) {
    testsupport::LogCapture log;
    ParticleHand scene;
    scene.Frames(1);
    // Lifetime and duration add the same parts in a different order, both giving 4.6 s.
    EXPECT_FLOAT_EQ(scene.system->StartLifetime(), 1 + 0.5f + 1 + 0.5f + 0.6f + 1);
    EXPECT_FLOAT_EQ(scene.system->Duration(), 1 + 1 + 0.5f + 1 + 0.5f + 0.6f);
    EXPECT_FLOAT_EQ(scene.hint->GetStartSize(), 0.4f);
    EXPECT_FLOAT_EQ(scene.hint->GetScaleSize(), 0.28f) << "the pressed size, made absolute";
    EXPECT_TRUE(scene.hint->GetIsPlaying());
    EXPECT_TRUE(log.Contains("Started"));

    struct Step {
        const char* name;
        int frame;
        Vec3 at;
        float size;
    };
    // Halfway out, the easing has covered 0.5 cubed = 0.125 of the way, so the size is 0.4 * (1 -
    // 0.125) = 0.35. Halfway in, it has covered exactly half: 0.4 * 0.5 = 0.2.
    const Step steps[] = {
        {"halfway in", 8, (scene.start + scene.tap) * 0.5f, 0.2f},
        {"pressed", 22, scene.tap, 0.28f},
        {"halfway through the drag", 37, (scene.tap + scene.drag) * 0.5f, 0.28f},
        {"let go, at its full size again", 51, scene.drag, 0.4f},
        {"halfway out", 58, scene.drag + (scene.end - scene.drag) * 0.125f, 0.35f},
    };
    int frame = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        scene.Frames(step.frame - frame);
        frame = step.frame;
        ASSERT_EQ(scene.system->ParticleCount(), 1);
        ExpectAt(scene.HandInTheWorld(), step.at);
        EXPECT_NEAR(scene.Hand().StartSize, step.size, 1e-5f);
    }
    scene.Frames(63 - frame);
    EXPECT_EQ(scene.system->ParticleCount(), 0) << "the cycle ends its particle";
    EXPECT_FALSE(scene.hint->GetIsPlaying());
    EXPECT_TRUE(log.Contains("Stopped"));
}

TEST(CTouchDragIndicator, TheSystemsNextBurstStartsTheNextCycle) {
    ParticleHand scene;
    // The script is over at frame 63, but the system's cycle lasts 4.6 * 16 = 73.6 frames, so
    // frame 70 falls in the gap between them.
    scene.Frames(70);
    EXPECT_FALSE(scene.hint->GetIsPlaying()) << "waiting for the system";
    scene.Frames(5);  // the system's cycle of 4.6 s bursts again at frame 74
    EXPECT_TRUE(scene.hint->GetIsPlaying());
    EXPECT_EQ(scene.system->ParticleCount(), 1);
    EXPECT_LT(scene.Hand().StartSize, 0.4f) << "sliding in again";
}

}  // namespace
