/*
 * Checks materials as sets of named properties, and how mesh renderers share or copy them. A
 * renderer's slots hold shared materials until its own material is asked for; then a copy takes
 * the slot, and changes to it must not reach other renderers. Further tests read materials by name
 * through a library and a content reader, and check that bad slots, unknown names and empty names
 * are reported. Log captures are set up before the calls whose messages they check.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/scene/content/JsonFieldReader.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

// Each call builds a new material, so a test can change its own without affecting another test.
std::shared_ptr<Material> Belt() {
    auto m = std::make_shared<Material>("Belt");
    m->SetColor({1, 0, 0, 1});
    m->SetFloat("_Dissolve", 1.0f);
    m->SetMainTexture("belt_stripes");
    return m;
}

TEST(Material, PropertiesReadTheSameByNameAndById) {
    Material m("Ground");
    // Sets through the id and reads through the name, so both have to lead to the same stored
    // value.
    const int dissolve = Material::PropertyToId("_Dissolve");
    m.SetFloat(dissolve, 0.25f);
    EXPECT_EQ(m.GetFloat("_Dissolve"), 0.25f);
    EXPECT_TRUE(m.HasProperty("_Dissolve"));
    EXPECT_FALSE(m.HasProperty("_Glow"));
    // A missing property and one set to 0 read the same, so only HasProperty can tell them apart.
    EXPECT_EQ(m.GetFloat("_Glow"), 0.0f) << "a property the material lacks reads 0";
    EXPECT_TRUE(m.HasProperty(Material::MainTextureName));
    m.SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(m.Color(), Vec4(0, 1, 0, 1)) << "the main colour is \"_Color\"";
    // Only an increase is required, not a step of one, so a setter may raise the revision by more.
    const auto before = m.Revision();
    m.SetMainTextureOffset({0.5f, 0});
    EXPECT_GT(m.Revision(), before);
}

TEST(MeshRenderer, OwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    World world;
    auto shared = Belt();
    auto& a = world.CreateObject("a").AddComponent<MeshRenderer>();
    auto& b = world.CreateObject("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // The first call makes the copy and puts it in the slot, which is why the shared getter
    // returns the copy as well from then on.
    auto own = a.Material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(a.Material(), own) << "later calls give the same copy";
    EXPECT_EQ(a.SharedMaterial(), own) << "the copy took the slot";
    EXPECT_EQ(own->Name(), "Belt (Instance)");
    EXPECT_EQ(own->GetFloat("_Dissolve"), 1.0f) << "the copy starts as the shared one";
    EXPECT_EQ(own->MainTexture(), "belt_stripes");

    // Both a float and a texture offset are changed, to show that the copy shares neither with the
    // original.
    own->SetFloat("_Dissolve", 0.0f);
    own->SetMainTextureOffset({0.3f, 0});
    EXPECT_EQ(shared->GetFloat("_Dissolve"), 1.0f);
    EXPECT_EQ(shared->MainTextureOffset(), Vec2(0));
    EXPECT_EQ(b.SharedMaterial(), shared);

    // Giving the slot a shared material again drops the copy; a new copy comes from that one.
    auto winter = std::make_shared<Material>("Winter");
    a.SetSharedMaterial(winter);
    EXPECT_FALSE(a.HasInstance(0));
    EXPECT_EQ(a.Material()->Name(), "Winter (Instance)");
}

TEST(MeshRenderer, SlotsKeepTheirOwnMaterialsAndABadSlotIsReported) {
    testsupport::LogCapture log;
    World world;
    auto& r = world.CreateObject("belt").AddComponent<MeshRenderer>();
    auto frame = std::make_shared<Material>("Frame");
    auto belt = Belt();
    r.SetSharedMaterials({frame, belt});

    // Copied by hand and set as a shared material, so the renderer treats it like any other and
    // still makes its own copy of it below.
    auto belt_copy = std::make_shared<Material>(*r.SharedMaterialAt(1));
    r.SetSharedMaterialAt(1, belt_copy);
    EXPECT_EQ(r.SharedMaterialAt(0), frame);
    EXPECT_EQ(r.SharedMaterialAt(1), belt_copy);

    // Asks for own materials for both slots at once. Asking for slot 1 afterwards must return the
    // copy made here, not another one.
    const auto own = r.Materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], frame);
    EXPECT_NE(own[1], belt_copy);
    EXPECT_EQ(r.MaterialAt(1), own[1]);

    // Two slots make 0 and 1 valid, so 2 is the first index past the end. It gives null and a log
    // message.
    EXPECT_EQ(r.MaterialAt(2), nullptr);
    EXPECT_TRUE(log.Contains("there is no slot 2"));

    auto& bare = world.CreateObject("bare").AddComponent<MeshRenderer>();
    ASSERT_NE(bare.Material(), nullptr) << "a renderer without materials gets a default one";
    EXPECT_EQ(bare.MaterialCount(), 1u);
}

TEST(MeshRenderer, ReadsMaterialsByNameAndReportsUnknownOnes) {
    MaterialLibrary& library = MaterialLibrary::Shared();
    // This library is shared by the whole process, so what is added here would be visible to other
    // tests until it is cleared.
    library.Add(Belt());
    World world;
    auto& r = world.CreateObject("belt").AddComponent<MeshRenderer>();
    const ContentJson fields = ContentJson::parse(R"({"Mesh": "Conveyor",
                                                     "Materials": ["Belt", "Missing"]})");
    ContentReport report;
    testsupport::LogCapture log;
    JsonFieldReader reader(fields, JsonLocation{"scene.json", "/components/MeshRenderer"}, report);
    r.ReadFields(reader);
    // Cleared before the first check, because a failing ASSERT leaves the test early and would
    // skip it. The renderer holds its own reference, so "Belt" is still there to be read below.
    library.Clear();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown material 'Missing'"));

    EXPECT_EQ(r.MeshName(), "Conveyor");
    ASSERT_EQ(r.MaterialCount(), 2u);
    EXPECT_EQ(r.SharedMaterialAt(0)->Name(), "Belt");
    // The unknown name leaves an empty slot instead of being dropped, so the slots keep the order
    // of the content list.
    EXPECT_EQ(r.SharedMaterialAt(1), nullptr);
    ASSERT_EQ(report.Errors().size(), 1u);
    EXPECT_NE(report.Errors()[0].find("unknown material 'Missing'"), std::string::npos);
    EXPECT_NE(report.Errors()[0].find("scene.json"), std::string::npos);
}

TEST(Material, PropertiesAndLibraryEntriesWithoutANameAreRefusedWithAnError) {
    struct Case {
        const char* name;
        // Takes both a material and a library so that one table can hold property and library
        // cases; each entry uses just one of them.
        std::function<void(Material&, MaterialLibrary&)> act;
        const char* error;
    };
    const Case cases[] = {
        {"float property", [](Material& m, MaterialLibrary&) { m.SetFloat("", 1.0f); },
         "material 'Belt': a float property needs a name"},
        {"colour property", [](Material& m, MaterialLibrary&) { m.SetColor("", Vec4(1)); },
         "material 'Belt': a colour property needs a name"},
        {"library entry",
         [](Material&, MaterialLibrary& library) { library.Add(std::make_shared<Material>("")); },
         "cannot add a material without a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        // Built bare instead of with Belt(), which sets a colour and a float: the lists must start
        // empty for the checks below to show that the refused call added nothing.
        Material m("Belt");
        MaterialLibrary library;
        c.act(m, library);
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_TRUE(m.FloatProperties().empty());
        EXPECT_TRUE(m.ColorProperties().empty());
        EXPECT_TRUE(library.Names().empty());
    }
}

}  // namespace
