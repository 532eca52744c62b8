#include "platform/ui/UiParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/draw/UiPainter.h"
#include "support/FixedFrames.h"

using namespace platform;

namespace {

// An effect on a canvas of the reference screen, where a canvas unit is a pixel.
struct Effect {
    static constexpr float FrameSec = 0.0625f;  // binary-exact, so lifetimes end on known frames
    World world{testsupport::FixedFrames(FrameSec)};
    UiPainter painter;
    UiParticleSystem* effect = nullptr;

    Effect() {
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& trail = world.CreateObject("Trail", &canvas);
        trail.AddComponent<RectTransform>();
        effect = &trail.AddComponent<UiParticleSystem>();
        effect->SetEmissionRate(0.0f);
        effect->SetEmissionDistance(10.0f);
        effect->SetStartLifetime(0.5f);
        effect->SetStartSize(20.0f);
        effect->SetEndSizeScale(0.5f);
    }
    void MoveTo(Vec2 px) { effect->GetTransform().SetPosition(Vec3(px, 0.0f)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }
};

TEST(UiParticleSystem, AMovingEffectLeavesATrailEveryEmissionDistanceThatFadesAway) {
    Effect e;
    e.MoveTo({100, 500});
    e.Frames(1);
    e.effect->Play();
    e.MoveTo({140, 500});  // 40 units: four particles, 10 apart, ending where it stands
    e.Frames(1);
    ASSERT_EQ(e.effect->ParticleCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(e.effect->Particles()[i].Position.x, 110.0f + 10.0f * i);
        EXPECT_FLOAT_EQ(e.effect->Particles()[i].Position.y, 500.0f);
    }
    e.MoveTo({145, 500});  // half a step is owed, not dropped
    e.Frames(1);
    EXPECT_EQ(e.effect->ParticleCount(), 4);
    e.MoveTo({150, 500});
    e.Frames(1);
    EXPECT_EQ(e.effect->ParticleCount(), 5);
    EXPECT_FLOAT_EQ(e.effect->Particles().back().Position.x, 150.0f);

    // They stay where they were left, shrink towards half their size and fade with age.
    e.effect->Stop();
    e.MoveTo({400, 500});
    e.Frames(2);
    const UiParticle& first = e.effect->Particles().front();
    EXPECT_FLOAT_EQ(first.Position.x, 110.0f);
    EXPECT_FLOAT_EQ(UiParticleSystem::Age(first), 0.5f);  // 4 of its 8 frames lived
    EXPECT_FLOAT_EQ(e.effect->SizeNow(first), 15.0f);
    EXPECT_EQ(e.effect->ParticleCount(), 5) << "a stopped effect emits no more";
    e.Frames(6);
    EXPECT_EQ(e.effect->ParticleCount(), 0);
}

TEST(UiParticleSystem, BurstsRateAndTheCapOfParticles) {
    Effect e;
    e.effect->SetEmissionDistance(0.0f);
    e.effect->SetBurstCount(3);
    e.effect->SetEmissionRate(8.0f);  // half a particle a frame
    e.effect->SetMaxParticles(6);
    e.effect->SetStartLifetime(10.0f);
    e.effect->Play();
    EXPECT_EQ(e.effect->ParticleCount(), 3) << "the burst comes at once";
    e.Frames(4);
    EXPECT_EQ(e.effect->ParticleCount(), 5);
    e.Frames(10);
    EXPECT_EQ(e.effect->ParticleCount(), 6) << "never more than MaxParticles";
    e.effect->Clear();
    e.effect->Stop();
    EXPECT_EQ(e.effect->ParticleCount(), 0);
    e.effect->Emit(2);  // emitting or not
    EXPECT_EQ(e.effect->ParticleCount(), 2);
    EXPECT_FALSE(e.effect->IsEmitting());
}

TEST(UiParticleSystem, AJumpLeavesNoTrailAlongTheWay) {
    Effect e;
    e.effect->Play();
    e.MoveTo({900, 1500});  // put somewhere else, as a pooled trail is
    e.Frames(1);
    EXPECT_EQ(e.effect->ParticleCount(), 0);
}

TEST(UiParticleSystem, ThePainterDrawsLiveParticlesAsFadingDiscsAndStopsWhenTheyAreGone) {
    Effect e;
    e.effect->SetColor(Vec4(1.0f, 0.5f, 0.0f, 1.0f));
    e.MoveTo({300, 300});
    e.effect->Emit(1);
    e.Frames(2);  // a quarter of its life
    const UiDrawList& list = e.painter.BuildUiDrawList(e.world);
    ASSERT_EQ(list.Vertices.size(), 4u) << "one disc";
    Vec2 min(1e9f), max(-1e9f);
    for (const UiVertex& v : list.Vertices) {
        min = glm::min(min, v.Position);
        max = glm::max(max, v.Position);
        EXPECT_FLOAT_EQ(v.Color.a, 0.75f);
        EXPECT_FLOAT_EQ(v.Color.g, 0.5f);
    }
    const float size = 20.0f * (1.0f - 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(max.x - min.x, size);
    EXPECT_FLOAT_EQ((min.x + max.x) * 0.5f, 300.0f);

    e.Frames(6);  // dead: the list is painted once more, empty
    const std::uint64_t emptied = e.painter.BuildUiDrawList(e.world).Revision;
    EXPECT_TRUE(e.painter.BuildUiDrawList(e.world).Vertices.empty());
    e.Frames(3);
    EXPECT_EQ(e.painter.BuildUiDrawList(e.world).Revision, emptied) << "nothing left to repaint";
}

}  // namespace
