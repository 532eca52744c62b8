/*
 * Checks the typed parameters an Animator holds: bools, floats, integers and triggers, reached by
 * name or by the hash of the name. The first write creates a parameter and fixes its type; reads
 * create nothing and fall back to false or zero. Wrong use does not show in a return value but in
 * the log, so the tests on errors capture it.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

TEST(Animator, HashIsStableFnv1a) {
    // Fixed values: a hash kept in a field must mean the same parameter in every build.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(0x811c9dc5U));
    // The top bit of this value is set, so as a 32-bit int it is negative. The expected side is
    // cast in the same way to match.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cU));
    EXPECT_EQ(Animator::StringToHash("Run"), Animator::StringToHash("Run"));
    EXPECT_NE(Animator::StringToHash("Run"), Animator::StringToHash("Surf"));
}

TEST(Animator, ParametersReadTheSameByNameAndByHash) {
    World world;
    auto& animator = world.CreateObject("runner").AddComponent<Animator>();
    // The hash is a static function of the text alone, so it can be taken before the parameter
    // exists.
    const int run = Animator::StringToHash("Run");
    const int speed = Animator::StringToHash("Speed");

    animator.SetBool("Run", true);
    EXPECT_TRUE(animator.GetBool(run));
    animator.SetBool(run, false);
    EXPECT_FALSE(animator.GetBool("Run"));

    // The first write to this parameter uses only the hash, and the read by name still finds it: a
    // parameter can be created without its name being given.
    animator.SetFloat(speed, 2.5f);
    EXPECT_EQ(animator.GetFloat("Speed"), 2.5f);
    animator.SetInteger("Lane", -2);
    EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Lane")), -2);
    EXPECT_EQ(animator.ParameterCount(), 3u) << "the hash and the name address one parameter";
}

TEST(Animator, UnknownParametersReadDefaultsAndMismatchedTypesAreReported) {
    testsupport::LogCapture log;
    World world;
    auto& animator = world.CreateObject("runner").AddComponent<Animator>();
    EXPECT_FALSE(animator.GetBool("Surf"));
    EXPECT_EQ(animator.GetFloat("Blend"), 0.0f);
    EXPECT_EQ(animator.GetInteger("Lane"), 0);
    EXPECT_EQ(animator.ParameterCount(), 0u) << "reading creates nothing";
    // Checked before the mismatched calls below, so it shows that reading an unknown parameter is
    // silent.
    EXPECT_TRUE(log.Lines.empty());

    animator.SetBool("Run", true);
    // The parameter became a Bool with the write above, so this one is refused and logged. Reading
    // it as a Float later gives 0 and a log entry of its own.
    animator.SetFloat("Run", 1.0f);
    EXPECT_TRUE(log.Contains("parameter 'Run' is a Bool, not a Float"));
    EXPECT_TRUE(animator.GetBool("Run")) << "the mismatched write changed nothing";
    EXPECT_EQ(animator.GetFloat("Run"), 0.0f);
    EXPECT_TRUE(log.Contains("read as a Float"));
}

TEST(Animator, TriggerStaysSetUntilConsumedOrReset) {
    World world;
    auto& animator = world.CreateObject("runner").AddComponent<Animator>();
    const int jump = Animator::StringToHash("Jump");
    animator.SetTrigger("Jump");
    EXPECT_TRUE(animator.IsTriggerSet(jump));
    // Returns whether the trigger was set and clears it in the same call, so the second call gets
    // false. IsTriggerSet only looks.
    EXPECT_TRUE(animator.ConsumeTrigger(jump));
    EXPECT_FALSE(animator.ConsumeTrigger(jump));
    animator.SetTrigger(jump);
    animator.ResetTrigger("Jump");
    EXPECT_FALSE(animator.IsTriggerSet(jump));
}

TEST(Animator, AParameterWithoutANameIsRefusedWithAnError) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(Animator&);
        const char* error;
    };
    const Case cases[] = {
        {"bool", [](Animator& a) { a.SetBool("", true); }, "this Bool was not set"},
        {"float", [](Animator& a) { a.SetFloat("", 1.0f); }, "this Float was not set"},
        {"int", [](Animator& a) { a.SetInteger("", 1); }, "this Int was not set"},
        {"trigger", [](Animator& a) { a.SetTrigger(""); }, "this Trigger was not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, as the first message checked is the same for all four types and
        // could otherwise come from an earlier case.
        testsupport::LogCapture log;
        World world;
        auto& animator = world.CreateObject("runner").AddComponent<Animator>();
        c.set(animator);
        EXPECT_EQ(animator.ParameterCount(), 0u);
        EXPECT_TRUE(log.Contains("animator on 'runner': a parameter needs a name"));
        EXPECT_TRUE(log.Contains(c.error));
    }
}

}  // namespace
