/*
 * Checks how a suitcase body gets its colour: the pick is made while the body is built, comes from
 * the look's own list, and is drawn from the world's random generator. The first three tests build
 * the shipped SuitcaseBody template and read the picked colour and the renderers' materials. The
 * last one skips the template's body and feeds JSON straight to ReadFields, then compares the
 * resulting list and the error report.
 */
#include "gameplay/luggage/CLuggageLook.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "gameplay/ShippedTemplates.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/content/JsonFieldReader.h"
#include "support/LogCapture.h"

using platform::Vec4;

namespace {

// A tuple has the ordering that std::set needs to count distinct colours. Alpha is dropped.
std::tuple<float, float, float> Rgb(const Vec4& c) { return {c.r, c.g, c.b}; }

platform::MeshRenderer& RendererOf(platform::SceneObject& object) {
    return *object.GetComponent<platform::MeshRenderer>();
}

TEST(CLuggageLook, TintsShellAndLidWithOneOfItsColoursAndNothingElse) {
    testsupport::ShippedTemplates templates;
    platform::World world;
    platform::SceneObject& body = templates.Build(world, "SuitcaseBody");
    const CLuggageLook& look = *body.GetComponent<CLuggageLook>();
    const Vec4 picked = look.PickedColor();
    // Compared exactly, so the pick must be an unaltered entry of the list.
    EXPECT_NE(std::find(look.Colors.begin(), look.Colors.end(), picked), look.Colors.end());

    platform::SceneObject& lid = body.GetChild(CLuggageLook::LidChildIndex);
    for (platform::SceneObject* tinted : {&body, &lid}) {
        SCOPED_TRACE(tinted->Name());
        // Stops here if no material was set, because the next line dereferences it.
        ASSERT_GT(RendererOf(*tinted).MaterialCount(), 0u);
        EXPECT_EQ(RendererOf(*tinted).SharedMaterial()->Color(), picked);
    }
    // The handle, the lid's lining and the inside. No material on the renderer means that nothing
    // overrides the model.
    for (platform::SceneObject* kept :
         {&body.GetChild(0), &lid.GetChild(0), body.FindChild("Inside")}) {
        SCOPED_TRACE(kept->Name());
        EXPECT_EQ(RendererOf(*kept).MaterialCount(), 0u) << "left with the model's own colours";
    }
}

// One material per colour, so that suitcases of a colour are drawn together.
TEST(CLuggageLook, SuitcasesOfOneColourShareTheirMaterial) {
    testsupport::ShippedTemplates templates;
    platform::World world;
    std::vector<platform::SceneObject*> bodies;
    for (int i = 0; i < 24; ++i) bodies.push_back(&templates.Build(world, "SuitcaseBody"));
    for (platform::SceneObject* a : bodies) {
        for (platform::SceneObject* b : bodies) {
            const bool same_colour = a->GetComponent<CLuggageLook>()->PickedColor() ==
                                     b->GetComponent<CLuggageLook>()->PickedColor();
            // Compares pointers, and checks both directions: equal colours must share one
            // material, and different colours must not.
            EXPECT_EQ(RendererOf(*a).SharedMaterial() == RendererOf(*b).SharedMaterial(),
                      same_colour);
        }
    }
}

TEST(CLuggageLook, PicksWithTheWorldsSeededGenerator) {
    testsupport::ShippedTemplates templates;
    const auto picks = [&templates](std::uint64_t seed) {
        platform::World world;
        // Has to come before the first Build, since each body draws its colour as it is built. A
        // new world for each call keeps one run's draws out of the next.
        world.Rng().Seed(seed);
        std::vector<std::tuple<float, float, float>> colors;
        for (int i = 0; i < 12; ++i) {
            colors.push_back(Rgb(templates.Build(world, "SuitcaseBody")
                                     .GetComponent<CLuggageLook>()
                                     ->PickedColor()));
        }
        return colors;
    };
    const auto first = picks(7);
    EXPECT_EQ(picks(7), first);
    EXPECT_NE(picks(8), first);
    // With a fixed seed the twelve picks are the same on every run, so this cannot fail by chance.
    EXPECT_GE(std::set(first.begin(), first.end()).size(), 3u) << "a stack of many colours";
}

// Points the game's content library at the shipped content (palette colours resolve there) for
// the life of a test, then back.
class SharedContentRoot {
public:
    explicit SharedContentRoot(const std::filesystem::path& root)
        : previous_(platform::ContentLibrary::Default().Root()) {
        platform::ContentLibrary::Default().SetRoot(root);
    }
    // Runs even when an ASSERT leaves the test early, so later tests find the old root again.
    ~SharedContentRoot() { platform::ContentLibrary::Default().SetRoot(previous_); }

private:
    std::filesystem::path previous_;
};

TEST(CLuggageLook, ReadsItsColoursAsModelColoursAndReportsTheOnesItCannot) {
    testsupport::ShippedTemplates templates;
    // Declared after the templates, whose root it borrows, and so destroyed before them.
    const SharedContentRoot palettes(templates.Library().Root());
    const Vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
    const Vec4 green(0.0f, 1.0f, 0.0f, 1.0f);
    struct Case {
        const char* name;
        const char* fields;
        std::size_t colors;
        Vec4 first;
        std::vector<std::string> error_parts;  // of the one line for the field
    };
    // Entries are numbered from 0: in the second case "play.nope" is entry 1 and "blue" entry 2,
    // leaving one colour of three. Both complaints share a single report line, joined by a
    // semicolon. An empty list is an error too, but keeps the six defaults.
    const Case cases[] = {
        {"hex and palette colours", R"({"Colors": ["#FF0000", "play.cap"]})", 2, red, {}},
        {"a bad entry is left out",
         R"({"Colors": ["#00FF00", "play.nope", "blue"]})",
         1,
         green,
         {"t.json: /Colors: entry 1: palette 'play' has no colour 'nope'",
          "; entry 2: expected a colour"}},
        {"an empty list keeps the default",
         R"({"Colors": []})",
         6,
         CLuggageLook().Colors[0],
         {"t.json: /Colors: no colour to pick from; the default colours stay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLuggageLook look;
        platform::ContentReport report;
        const platform::ContentJson json = platform::ContentJson::parse(c.fields);
        platform::JsonFieldReader reader(json, {"t.json", ""}, report);
        look.ReadFields(reader);
        ASSERT_EQ(look.Colors.size(), c.colors);
        EXPECT_EQ(look.Colors[0], c.first);
        // An ASSERT, since the loop below reads Errors()[0].
        ASSERT_EQ(report.Errors().size(), c.error_parts.empty() ? 0u : 1u);
        for (const std::string& part : c.error_parts) {
            EXPECT_NE(report.Errors()[0].find(part), std::string::npos) << report.Errors()[0];
        }
    }
}

}  // namespace
