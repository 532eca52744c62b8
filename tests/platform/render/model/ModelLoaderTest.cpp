/*
 * Writes small model files into a temporary content folder, loads them through the model library
 * and checks the meshes, colours and messages that come out. Malformed files must give an error
 * that names the file, the place in the JSON and the problem, while an unknown key gives only a
 * warning. A small chest with a hinged lid shows how parts are split into meshes by their joints
 * and how they are placed. The same loading is then reached through the mesh library by model or
 * part name. The last test leaves the temporary folder and loads the models in the source tree.
 */
#include "platform/render/model/ModelLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "MeshCheck.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/model/ModelLibrary.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace mesh_check;

// Error texts expected below list these names, as in "palettes: summer" and "it has: sand, sea",
// so adding a palette or a colour here changes them.
constexpr const char* Palettes = R"({ "summer": { "sand": "#F6D8A8", "sea": "#2EC4C6" } })";

// A content folder of its own with the palettes and the models a test writes.
class ModelLoaderTest : public ::testing::Test {
protected:
    ModelLoaderTest() {
        // The folder has to exist before Write, because opening an output file doesn't create
        // folders and the failed write would go unnoticed.
        std::filesystem::create_directories(content / "models");
        Write("palettes", Palettes);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is fully on
        // disk before anything loads it. Writing a name again replaces the earlier file.
        std::ofstream(content / "models" / (name + ".json")) << text;
    }
    std::optional<Model> Load(const std::string& name, ContentReport& report) {
        return library.Load(name, report);
    }

    // The order of these members matters: each is built from the one before it. They are destroyed
    // in reverse, so the folder outlives the libraries that use it.
    testsupport::TempFolder folder{"models"};
    std::filesystem::path content = folder.Path() / "content";
    ContentLibrary contents{content};
    ModelLibrary library{contents};
};

TEST_F(ModelLoaderTest, EachMalformedModelIsAnErrorNamingFilePathAndProblem) {
    struct Case {
        const char* what;
        const char* json;
        const char* error;
    };
    // Each case holds one mistake, and its expected text starts with the file, then the JSON path
    // with indexes counted from 0. Some texts stop early, such as the one ending in "(box, ", so
    // the list of primitives can grow without touching them.
    const Case cases[] = {
        {"unknown primitive", R"({"parts": [{"primitive": "blob"}]})",
         "content/models/M.json: /parts/0/primitive: unknown primitive 'blob' (box, "},
        {"no primitive", R"({"parts": [{"size": [1, 1, 1]}]})",
         "content/models/M.json: /parts/0/primitive: missing: a part needs a primitive"},
        {"missing size", R"({"parts": [{"primitive": "box"}]})",
         "content/models/M.json: /parts/0/size: missing: a box needs its size [x, y, z]"},
        {"flat size", R"({"parts": [{"primitive": "wedge", "size": [1, 0, 1]}]})",
         "content/models/M.json: /parts/0/size: every side must be greater than 0, got [1, 0, 1]"},
        {"negative radius", R"({"parts": [{"primitive": "sphere", "radius": -1}]})",
         "content/models/M.json: /parts/0/radius: must be greater than 0, got -1"},
        {"wrong type", R"({"parts": [{"primitive": "sphere", "radius": "big"}]})",
         "content/models/M.json: /parts/0/radius: expected a number, got \"big\""},
        {"too round a box",
         R"({"parts": [{"primitive": "roundedBox", "size": [1, 1, 1], "radius": 0.8}]})",
         "content/models/M.json: /parts/0/radius: must be at most half the smallest side (0.5)"},
        {"short capsule", R"({"parts": [{"primitive": "capsule", "radius": 1, "height": 1}]})",
         "content/models/M.json: /parts/0/height: must be at least twice the radius (2), got 1"},
        {"too few segments",
         R"({"parts": [{"primitive": "cylinder", "radius": 1, "height": 1, "segments": 2}]})",
         "content/models/M.json: /parts/0/segments: must lie in [3, 64], got 2"},
        {"bad point", R"({"parts": [{"primitive": "lathe", "profile": [[0, 0], [1]]}]})",
         "content/models/M.json: /parts/0/profile/1: expected an array of 2 numbers, got [1]"},
        {"profile behind the axis",
         R"({"parts": [{"primitive": "lathe", "profile": [[0, 0], [-1, 1]]}]})",
         "content/models/M.json: /parts/0/profile/1: the distance from the axis (x) must not be "
         "negative, got -1"},
        {"lathe turned by nothing",
         R"({"parts": [{"primitive": "lathe", "profile": [[0, 0], [1, 1]], "sweep": 0}]})",
         "content/models/M.json: /parts/0/sweep: must lie in (0, 360] degrees, got 0"},
        {"short path",
         R"({"parts": [{"primitive": "extrusion", "section": [[0,0],[1,0],[0,1]],
                        "path": [[0,0,0]]}]})",
         "content/models/M.json: /parts/0/path: needs at least 2 points, got 1"},
        {"unknown parent",
         R"({"parts": [{"name": "A", "primitive": "box", "size": [1,1,1], "parent": "Nope"}]})",
         "content/models/M.json: /parts/0/parent: no part named 'Nope' in this model"},
        {"parent loop",
         R"({"parts": [{"name": "A", "primitive": "box", "size": [1,1,1], "parent": "B"},
                       {"name": "B", "primitive": "box", "size": [1,1,1], "parent": "A"}]})",
         "content/models/M.json: /parts/0/parent: parent loop: A -> B -> A"},
        {"a name twice",
         R"({"parts": [{"name": "A", "primitive": "box", "size": [1,1,1]},
                       {"name": "A", "primitive": "box", "size": [1,1,1]}]})",
         "content/models/M.json: /parts/1/name: another part (/parts/0) has this name"},
        {"bad colour", R"({"parts": [{"primitive": "box", "size": [1,1,1], "color": "#12345G"}]})",
         "content/models/M.json: /parts/0/color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", "
         "got \"#12345G\""},
        {"colour by no rule",
         R"({"parts": [{"primitive": "box", "size": [1,1,1], "color": "red"}]})",
         "content/models/M.json: /parts/0/color: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or "
         "\"palette.colour\", got \"red\""},
        {"unknown palette",
         R"({"parts": [{"primitive": "box", "size": [1,1,1], "color": "autumn.leaf"}]})",
         "content/models/M.json: /parts/0/color: unknown palette 'autumn' (palettes: summer)"},
        {"unknown palette colour",
         R"({"parts": [{"primitive": "box", "size": [1,1,1], "color": "summer.purple"}]})",
         "content/models/M.json: /parts/0/color: palette 'summer' has no colour 'purple' (it "
         "has: sand, sea)"},
        {"parts not a list", R"({"parts": {"primitive": "box"}})",
         "content/models/M.json: /parts: expected an array of objects"},
        {"no parts", R"({"name": "M"})", "content/models/M.json: /parts: missing"},
        {"a part not an object", R"({"parts": [3]})",
         "content/models/M.json: /parts/0: expected an object, got 3"},
        {"broken JSON", R"({"parts": [)", "content/models/M.json: line 1, column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes the same M.json, so what the content library holds from the case
        // before must be dropped first.
        contents.Clear();
        Write("M", c.json);
        // Made anew for each case, so the count of logged errors below is for this file only.
        testsupport::LogCapture log;
        ContentReport report;
        EXPECT_FALSE(Load("M", report).has_value());
        // The next check reads the first error, so an empty list has to stop the test here.
        ASSERT_FALSE(report.Errors().empty());
        EXPECT_NE(report.Errors()[0].find(c.error), std::string::npos) << report.Errors()[0];
        // What goes into the report is also logged, one line for each error.
        EXPECT_EQ(log.Errors().size(), report.Errors().size());
    }
}

TEST_F(ModelLoaderTest, AnUnknownKeyIsAWarningAndTheModelLoads) {
    // A radius is a proper field of a sphere or a rounded box but not of a plain box, so the
    // warning depends on the primitive and not just on the key's name.
    Write("M", R"({"name": "M", "parts": [{"primitive": "box", "size": [1,1,1], "radius": 2}]})");
    testsupport::LogCapture log;
    ContentReport report;
    ASSERT_TRUE(Load("M", report).has_value());
    EXPECT_TRUE(report.Errors().empty());
    ASSERT_EQ(report.Warnings().size(), 1u);
    EXPECT_EQ(report.Warnings()[0],
              "content/models/M.json: /parts/0/radius: unknown field (nothing reads it)");
}

TEST_F(ModelLoaderTest, ColoursComeFromHexOrThePalette) {
    Write("M", R"({"parts": [{"primitive": "box", "size": [1,1,1], "color": "summer.sea"},
                             {"primitive": "box", "size": [1,1,1], "color": "#FF000080"}]})");
    ContentReport report;
    const std::optional<Model> model = Load("M", report);
    ASSERT_TRUE(model.has_value());
    // A part's colour ends up on its vertices. Each pair of hex digits is divided by 255 as it
    // stands, so 0x2E = 46 becomes about 0.18, with no gamma conversion.
    const Vec4 sea = model->Parts[0].Shape.Vertices[0].Color;
    EXPECT_NEAR(sea.r, 0x2E / 255.0f, 1e-6f);
    EXPECT_NEAR(sea.g, 0xC4 / 255.0f, 1e-6f);
    EXPECT_NEAR(sea.b, 0xC6 / 255.0f, 1e-6f);
    // The fourth pair is the alpha: 0x80 is 128, about half.
    EXPECT_EQ(model->Parts[1].Shape.Vertices[0].Color, Vec4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
}

// A chest: a body, a lid hinged at the body's back top edge, a handle fixed to the lid and a
// label fixed to the body.
constexpr const char* Chest = R"({ "name": "Chest", "parts": [
  { "name": "Body", "primitive": "box", "size": [2, 1, 1], "position": [0, 0.5, 0] },
  { "name": "Label", "parent": "Body", "primitive": "box", "size": [0.5, 0.2, 0.1],
    "position": [0, 0, -0.55] },
  { "name": "Lid", "parent": "Body", "joint": true, "primitive": "box", "size": [2, 0.2, 1],
    "position": [0, 0.5, 0.5], "offset": [0, 0.1, -0.5] },
  { "name": "Handle", "parent": "Lid", "primitive": "box", "size": [0.4, 0.1, 0.1],
    "position": [0, 0.25, -0.9] } ] })";

TEST_F(ModelLoaderTest, APartMeshIsInItsOwnFrameWithTheFixedPartsAndWithoutJointedOnes) {
    Write("Chest", Chest);
    ContentReport report;
    const std::optional<Model> model = Load("Chest", report);
    ASSERT_TRUE(model.has_value()) << report.Errors().size();
    const int lid = model->FindPart("Lid");
    const int body = model->FindPart("Body");

    // The lid's frame has its origin at the hinge: the lid reaches 1 m forward (-z) of it, and
    // its handle comes along.
    const MeshData lid_mesh = model->PartMesh(lid);
    // The lid's own box is centred at its offset (0, 0.1, -0.5), so it spans y 0 to 0.2 and z -1
    // to 0. The handle is 0.1 high around y = 0.25 and reaches 0.3, the top checked below. Its
    // position counts from the hinge, so the lid's offset moves only the lid's shape and not its
    // children.
    Vec3 lo, hi;
    Bounds(lid_mesh, lo, hi);
    EXPECT_NEAR(lo.z, -1.0f, 1e-5f);
    EXPECT_NEAR(hi.z, 0.0f, 1e-5f);
    EXPECT_NEAR(lo.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hi.y, 0.3f, 1e-5f);
    EXPECT_EQ(lid_mesh.TriangleCount(), 24u);  // lid and handle: 12 each

    // The body keeps its label but leaves the lid (and so the handle) to the lid's object.
    const MeshData body_mesh = model->PartMesh(body);
    // Body and label, 12 triangles each. The label sits at z = -0.55 and is 0.1 deep, so the front
    // is at -0.6. The top stays at 0.5 because the lid is not included.
    EXPECT_EQ(body_mesh.TriangleCount(), 24u);
    Bounds(body_mesh, lo, hi);
    EXPECT_NEAR(hi.y, 0.5f, 1e-5f);
    EXPECT_NEAR(lo.z, -0.6f, 1e-5f);

    // The whole model stands on the ground with everything at rest.
    const MeshData whole = model->WholeMesh();
    // All four boxes, 12 triangles each. The body's centre is 0.5 up, the hinge another 0.5 above
    // it and the handle's top 0.3 above the hinge, which gives 1.3.
    EXPECT_EQ(whole.TriangleCount(), 48u);
    Bounds(whole, lo, hi);
    EXPECT_NEAR(lo.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hi.y, 1.3f, 1e-5f);
    // Checked on the whole model so that the normals are also right after the parts have been
    // moved into place.
    ExpectFaceNormals(whole);

    // Where the lid's object goes below the body's: the hinge, relative to the body.
    EXPECT_EQ(model->MeshRootAbove(lid), body);
    // The origin of the lid's frame lands on its "position"; the "offset" has no part in it. An
    // object turned by this frame therefore swings about the hinge and not about the middle of the
    // lid.
    EXPECT_EQ(model->RestPose(lid) * Vec4(0, 0, 0, 1), Vec4(0, 0.5f, 0.5f, 1));
    // The body has no parent, so its pose counts from the model's own origin.
    EXPECT_EQ(model->RestPose(body) * Vec4(0, 0, 0, 1), Vec4(0, 0.5f, 0, 1));
}

TEST_F(ModelLoaderTest, TheMeshLibraryLoadsModelsAndPartsByName) {
    Write("Chest", Chest);
    // A library of its own and not the default one, so the loader installed here can't reach other
    // tests.
    MeshLibrary meshes;
    ModelLibrary::Install(meshes, contents);
    ASSERT_NE(meshes.Find("Chest"), nullptr);
    // A slash separates the model from the part, and the result is that part's mesh with what is
    // fixed to it: lid and handle, 24 triangles.
    ASSERT_NE(meshes.Find("Chest/Lid"), nullptr);
    EXPECT_EQ(meshes.Find("Chest/Lid")->TriangleCount(), 24u);

    testsupport::LogCapture log;
    // Three ways to fail: a part the model lacks, a file that isn't there, and a file in the
    // models folder that holds no model. Each gives null and a line starting with the name asked
    // for. Those are three of the five errors; the other two come from loading.
    EXPECT_EQ(meshes.Find("Chest/Nope"), nullptr);
    EXPECT_EQ(meshes.Find("Missing"), nullptr);
    EXPECT_EQ(meshes.Find("palettes"), nullptr);
    // The model's own problems are logged as found, then the library's line for the name.
    EXPECT_EQ(log.Errors().size(), 5u);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "mesh 'Chest/Nope': content/models/Chest.json: no part named 'Nope'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mesh 'Missing': "));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "mesh 'palettes': content/models/palettes.json: holds the palettes"));
}

TEST(ShippedModelsTest, EveryModelLoadsWithoutAProblem) {
    ContentLibrary contents(std::filesystem::path(CARRYON_SOURCE_DIR) / "content");
    ModelLibrary library(contents);
    int models = 0;
    // Every entry of the folder is taken by its name without the extension, so a file added there
    // is tested without a change here.
    for (const auto& file :
         std::filesystem::directory_iterator(contents.Root() / ModelLibrary::Folder)) {
        const std::string name = file.path().stem().string();
        // The palettes share the folder with the models but can't be loaded as one; the test above
        // expects an error for exactly that.
        if (name == ModelPalettes::FileName) continue;
        SCOPED_TRACE(name);
        ++models;
        ContentReport report;
        const std::optional<Model> model = library.Load(name, report);
        // The mesh below needs a model, so a failed load ends the test there and the remaining
        // files are not tried. The EXPECT checks let the loop go on.
        ASSERT_TRUE(model.has_value());
        // An unknown field is only a warning for the loader, but here it fails the test, so a
        // misspelt key in a model file is noticed.
        EXPECT_TRUE(report.Warnings().empty());
        const MeshData mesh = model->WholeMesh();
        // A failed ASSERT inside the helper leaves only the helper, so the triangle count and the
        // other models are still checked.
        ExpectFaceNormals(mesh);
        // Phone-sized: a prop stays at a few thousand triangles.
        EXPECT_LT(mesh.TriangleCount(), 4000u);
    }
    // Without a lower limit the test would pass on an empty folder, as the loop would have nothing
    // to check.
    EXPECT_GE(models, 6);
}

}  // namespace
}  // namespace platform
