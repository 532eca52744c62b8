/*
 * Checks how rigid bodies move, come to rest, wake up and refuse bad values. The simulated tests
 * set up a body, run the world frame by frame or step by step, and compare the result with bounds
 * or with values worked out by hand. Two helpers judge the resting pose from the box's world
 * corners and axes. Sleeping is the sign that a body has settled, so several loops end on it. The
 * last test feeds bad values through the setters and through a map-backed field reader, and checks
 * that the old values stay and the errors name the culprit.
 */
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "PhysicsTestKit.h"
#include "platform/scene/FieldReader.h"
#include "support/LogCapture.h"

using namespace platform;
using namespace physicstest;

namespace {

// This returns a height in the world, not a distance from the ground, so callers with raised
// ground subtract its height. Going through the world corners takes rotation, scale and the
// collider's centre into account.
float LowestCorner(const BoxCollider& box) {
    float lowest = INFINITY;
    for (const Vec3& c : box.WorldBox().Corners()) lowest = std::min(lowest, c.y);
    return lowest;
}

// How close the box is to lying on one of its faces: 1 when a face is exactly down.
float Flatness(const Transform& t) {
    // Each term is the share of one box axis that points up or down, and the sign is dropped
    // because either face may be the lower one. A box balanced on an edge at 45 degrees gives
    // 0.707, and the limit of 0.98 used below allows a tilt of about 11 degrees.
    const Quat r = t.Rotation();
    return std::max({std::fabs((r * WorldRight).y), std::fabs((r * WorldUp).y),
                     std::fabs((r * WorldForward).y)});
}

// The cases vary shape, scale, centre, ground height and spin, while the checks stay the same for
// all of them. At 60 frames a second, the loop limit of 600 frames is 10 s and the bound of 480 is
// 8 s.
TEST(RigidBody, ThrownBoxesTumbleLandAndComeToRestFlatOnTheGround) {
    struct Case {
        const char* name;
        Vec3 size;
        Vec3 scale;
        Vec3 center;
        float ground;
        Vec3 start;
        Vec3 velocity;
        Vec3 spin;
        float max_spin;
    };
    const Case cases[] = {
        {"suitcase knocked off the stack",
         {0.5f, 0.22f, 0.85f},
         Vec3(1),
         Vec3(0),
         0,
         {0, 1, 0},
         {1.5f, 0, 25},
         {20, -30, 10},
         RigidBody::DefaultMaxAngularVelocity},
        {"suitcase with the spin limit raised",
         {0.5f, 0.22f, 0.85f},
         Vec3(1),
         Vec3(0),
         0,
         {0, 1, 0},
         {-1.7f, 0, 30},
         {25, 35, -10},
         40},
        {"cube dropped from height",
         Vec3(1),
         Vec3(1),
         Vec3(0),
         0,
         {0, 5, 0},
         Vec3(0),
         Vec3(0),
         RigidBody::DefaultMaxAngularVelocity},
        {"scaled, off-centre box on raised ground",
         Vec3(1),
         {2, 0.5f, 1},
         {0.3f, 0.2f, 0},
         1.5f,
         {0, 3, 0},
         {-8, 4, 3},
         {3, 0, 5},
         RigidBody::DefaultMaxAngularVelocity},
        {"thin plate spinning flat",
         {1, 0.02f, 1},
         Vec3(1),
         Vec3(0),
         0,
         {0, 0.5f, 0},
         {0, 2, 5},
         {0, 20, 7},
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.Physics().SetGroundHeight(c.ground);
        SceneObject& o = world.CreateObject("box");
        // Starting heights are given above the ground, so the scaled box with a height of 3 over
        // ground at 1.5 starts at y 4.5.
        o.GetTransform().SetPosition(c.start + Vec3(0, c.ground, 0));
        o.GetTransform().SetLocalScale(c.scale);
        const BoxCollider& box = o.AddComponent<BoxCollider>(c.center, c.size);
        RigidBody& body = o.AddComponent<RigidBody>();
        // The limit is set before the spin, so that the spin meets the limit of its own case and
        // not the default. The second suitcase asks for a spin of about 44 against a limit of 40.
        body.SetMaxAngularVelocity(c.max_spin);
        body.SetVelocity(c.velocity);
        body.SetAngularVelocity(c.spin);
        const Quat start_rotation = o.GetTransform().Rotation();

        float deepest = INFINITY;
        float most_turned = 0.0f;
        int frames = 0;
        for (; frames < 600 && !body.IsSleeping(); ++frames) {
            world.Frame();
            // The gap is taken after every frame and not just at the end, so a box that sinks into
            // the ground on impact and is pushed out later still fails.
            deepest = std::min(deepest, LowestCorner(box) - c.ground);
            most_turned =
                std::max(most_turned, AngleDeg(start_rotation, o.GetTransform().Rotation()));
        }
        EXPECT_TRUE(body.IsSleeping()) << "still moving after 10 s at " << body.Velocity().z;
        EXPECT_LT(frames, 480) << "came to rest within 8 s";
        EXPECT_GT(deepest, -1e-3f) << "never below the ground";
        EXPECT_NEAR(LowestCorner(box), c.ground, 1e-3f) << "resting on it, not floating";
        EXPECT_GT(Flatness(o.GetTransform()), 0.98f) << "on a face, not an edge or corner";
        EXPECT_EQ(body.Velocity(), Vec3(0));
        EXPECT_EQ(body.AngularVelocity(), Vec3(0));
        const Vec3 moved = o.GetTransform().Position() - c.start;
        EXPECT_LT(glm::length(Vec3(moved.x, 0, moved.z)), 100.0f) << "friction stopped it";
        // The cube is dropped without spin and lands flat, so it has no reason to turn and is left
        // out of this check.
        if (glm::length(c.spin) > 0) {
            EXPECT_GT(most_turned, 30.0f) << "it tumbled";
        }
    }
}

TEST(RigidBody, GroundFrictionStopsASlidingBoxAndImpactsBarelyBounce) {
    World world;
    SceneObject& o = world.CreateObject("box");
    o.GetTransform().SetPosition({0, 3, 0});
    const BoxCollider& box = o.AddComponent<BoxCollider>(Vec3(0), Vec3(1));
    RigidBody& body = o.AddComponent<RigidBody>();

    // Dropped flat from 2.5 m: after the first touch it never rises more than a few cm.
    bool touched = false;
    float rebound = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        world.Frame();
        const float gap = LowestCorner(box);
        // A gap of under 1 mm at the end of a frame counts as contact. From that frame on the
        // largest gap is kept, so the height of the fall itself does not count as a rebound.
        if (gap < 1e-3f) touched = true;
        if (touched) rebound = std::max(rebound, gap);
    }
    ASSERT_TRUE(touched);
    EXPECT_LT(rebound, 0.05f);

    // Sliding at 5 m/s with friction 0.5 stops after v² / (2 µ g) = 2.55 m.
    body.SetVelocity({0, 0, 5});
    const float from = o.GetTransform().Position().z;
    // The loop allows 4 s, although a box braked at half of gravity from 5 m/s needs only about 1
    // s. The tolerance of 0.3 m leaves room for the step size and for how the body falls asleep.
    for (int frame = 0; frame < 240 && !body.IsSleeping(); ++frame) world.Frame();
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(o.GetTransform().Position().z - from, 2.55f, 0.3f);
}

TEST(RigidBody, KinematicBodiesAreMovedOnlyByTheGame) {
    World world;
    SceneObject& o = AddBox(world, "suitcase", {0, 2, 0}, Vec3(1), true, Body::Kinematic);
    RigidBody& body = *o.GetComponent<RigidBody>();
    // Neither call may move the body while it is kinematic, but they differ afterwards. The
    // velocity is kept and carries the box forward once it is free, whereas the upward push of 100
    // must leave no trace, or the box would rise instead of falling below 2.
    body.SetVelocity({0, 0, 5});
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Settle(world, 60);
    EXPECT_EQ(o.GetTransform().Position(), Vec3(0, 2, 0));

    body.MovePosition({0, 2, 3});
    Settle(world);
    EXPECT_EQ(o.GetTransform().Position(), Vec3(0, 2, 3)) << "moved at the next step";

    body.SetKinematic(false);
    Settle(world, 10);
    EXPECT_LT(o.GetTransform().Position().y, 2.0f) << "free now, it falls";
    EXPECT_GT(o.GetTransform().Position().z, 3.0f) << "with the velocity it kept";
}

// The box starts exactly on the ground, so the first second only lets it fall asleep. Each case
// then disturbs it once. It must be awake three frames later and asleep again after two more
// seconds.
TEST(RigidBody, ARestingBodySleepsUntilMovedPushedOrGivenAVelocity) {
    struct Case {
        const char* name;
        void (*wake)(RigidBody&);
    };
    const Case cases[] = {
        {"lifted by the game",
         [](RigidBody& b) {
             b.GetTransform().Translate({0, 1, 0});
         }},
        {"given a velocity",
         [](RigidBody& b) {
             b.SetVelocity({0, 3, 0});
         }},
        {"pushed",
         [](RigidBody& b) {
             b.AddForce({0, 3, 0}, ForceMode::Impulse);
         }},
        {"ground lowered", [](RigidBody& b) { b.GetWorld().Physics().SetGroundHeight(-1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        SceneObject& o = AddBox(world, "box", {0, 0.5f, 0}, Vec3(1), false, Body::Dynamic);
        RigidBody& body = *o.GetComponent<RigidBody>();
        Settle(world, 60);
        ASSERT_TRUE(body.IsSleeping());
        const float rest_y = o.GetTransform().Position().y;
        EXPECT_NEAR(rest_y, 0.5f, 1e-3f);

        c.wake(body);
        Settle(world);
        EXPECT_FALSE(body.IsSleeping());
        Settle(world, 120);
        EXPECT_TRUE(body.IsSleeping()) << "and back at rest";
        // The expected height follows the current ground, so it is 0.5 in the first three cases
        // and -0.5 once the ground has been lowered to -1.
        EXPECT_NEAR(o.GetTransform().Position().y, world.Physics().GroundHeight() + 0.5f, 1e-3f);
    }
}

TEST(RigidBody, ForceModesChangeTheVelocityAsTheirUnitsSay) {
    struct Case {
        const char* name;
        ForceMode mode;
        float dvz;  // after one 0.02 s step, mass 2, push of 100 along z
    };
    // With a mass of 2, a step of 0.02 s and a push of 100, the four modes give 1, 2, 50 and 100
    // m/s. Only force and impulse divide by the mass, and only force and acceleration multiply by
    // the step.
    const Case cases[] = {
        {"force over one step", ForceMode::Force, 100.0f / 2 * 0.02f},
        {"acceleration over one step", ForceMode::Acceleration, 100.0f * 0.02f},
        {"impulse", ForceMode::Impulse, 100.0f / 2},
        {"velocity change", ForceMode::VelocityChange, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.Physics().SetGravity(Vec3(0));
        SceneObject& o = AddBox(world, "box", {0, 10, 0}, Vec3(1), false, Body::Dynamic);
        RigidBody& body = *o.GetComponent<RigidBody>();
        body.SetMass(2);
        body.AddForce({0, 0, 100}, c.mode);
        // A direct call runs exactly one step of known length, while a frame may hold none or
        // several. With no gravity and the box 10 m up, nothing else changes its velocity.
        world.Physics().Step(0.02f);
        EXPECT_NEAR(body.Velocity().z, c.dvz, 1e-4f);
        world.Physics().Step(0.02f);
        EXPECT_NEAR(body.Velocity().z, c.dvz, 1e-4f) << "a force lasts one step only";
    }
}

// With no box to give it a size, the body's own position comes to rest at height 0, not half a
// metre above it like the boxes in the other tests.
TEST(RigidBody, ABodyWithoutAColliderRestsOnTheGroundAsAPoint) {
    World world;
    SceneObject& o = world.CreateObject("marble");
    o.GetTransform().SetPosition({0, 2, 0});
    RigidBody& body = o.AddComponent<RigidBody>();
    Settle(world, 120);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(o.GetTransform().Position().y, 0.0f, 1e-4f);
}

// Fields from a map, as content would give them.
struct MapFields : FieldReader {
    // The transparent comparison lets the maps be searched with a string_view directly, without
    // building a string for each lookup.
    std::map<std::string, Vec3, std::less<>> Vectors;
    std::map<std::string, float, std::less<>> Floats;
    std::vector<std::string> Errors;

    bool Has(std::string_view name) const override {
        return Vectors.count(name) || Floats.count(name);
    }
    void Read(std::string_view, bool&) override {}
    void Read(std::string_view, int&) override {}
    void Read(std::string_view name, float& v) override {
        // A missing name leaves the target as it was, so a component keeps its present value for
        // fields the content does not give. The overloads with empty bodies behave the same way
        // for every name.
        if (auto it = Floats.find(name); it != Floats.end()) v = it->second;
    }
    void Read(std::string_view, std::string&) override {}
    void Read(std::string_view, Vec2&) override {}
    void Read(std::string_view name, Vec3& v) override {
        if (auto it = Vectors.find(name); it != Vectors.end()) v = it->second;
    }
    void Read(std::string_view, Vec4&) override {}
    void Read(std::string_view, Quat&) override {}
    void Read(std::string_view, std::vector<float>&) override {}
    void Read(std::string_view, std::vector<std::string>&) override {}
    void ReadRecord(std::string_view, const std::function<void(FieldReader&)>&) override {}
    void ReadArray(std::string_view,
                   const std::function<void(FieldReader&, std::size_t)>&) override {}
    void ReportError(std::string_view name, std::string_view problem) override {
        Errors.push_back(std::string(name) + ": " + std::string(problem));
    }
    void ReadReference(std::string_view, ReferenceSetter) override {}
    void ReadReferenceList(std::string_view, const std::function<void(std::size_t)>&,
                           const std::function<ReferenceSetter(std::size_t)>&) override {}
};

TEST(RigidBody, BadValuesAreRefusedWithAnErrorThatNamesThem) {
    testsupport::LogCapture log;
    World world;
    SceneObject& o = AddBox(world, "crate", {0, 1, 0}, Vec3(1), false, Body::Dynamic);
    RigidBody& body = *o.GetComponent<RigidBody>();
    BoxCollider& box = *o.GetComponent<BoxCollider>();

    body.SetMass(0);
    body.SetMass(NAN);
    body.SetVelocity({NAN, 0, 0});
    box.SetSize({1, -2, 1});
    EXPECT_EQ(body.Mass(), 1.0f);
    EXPECT_EQ(body.Velocity(), Vec3(0));
    EXPECT_EQ(box.Size(), Vec3(1));
    // The exact count shows that each refused call logs one line and that building the crate logs
    // none. The assertion comes before the reader is used, so it covers the four setter calls
    // alone.
    ASSERT_EQ(log.Lines.size(), 4u);
    EXPECT_TRUE(log.Contains("RigidBody on 'crate': mass 0"));
    EXPECT_TRUE(log.Contains("velocity (nan, 0, 0) is not a finite number"));
    EXPECT_TRUE(log.Contains("BoxCollider on 'crate': size (1, -2, 1) has a negative component"));

    MapFields fields;
    fields.Vectors = {{"Size", {0.5f, -0.22f, 0.85f}}, {"Center", {0, 0.1f, 0}}};
    fields.Floats = {{"Mass", -3}};
    // Bad values found while reading fields go to the reader, which puts the field's name in front
    // of the problem. The box is read first, so its error comes first in the list.
    box.ReadFields(fields);
    body.ReadFields(fields);
    EXPECT_EQ(box.Size(), Vec3(1)) << "the bad field leaves the value as it was";
    EXPECT_EQ(box.Center(), Vec3(0, 0.1f, 0)) << "the good one is taken";
    EXPECT_EQ(body.Mass(), 1.0f);
    EXPECT_EQ(fields.Errors,
              (std::vector<std::string>{"Size: size (0.5, -0.22, 0.85) has a negative component",
                                        "Mass: mass -3 is not a positive number"}));
}

}  // namespace
