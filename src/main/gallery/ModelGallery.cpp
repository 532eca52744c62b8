/*
 * Pages through the content folder's models on a fixed set of stands. Start settles the content
 * folder, lists the models and builds the stage, then leaves a PageTurner component to drive the
 * rest from the world's clock. On each page change it calls ShowPage, which removes the previous
 * models and labels and places the next ones; camera, canvas and stands stay throughout.
 */
#include "main/gallery/ModelGallery.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "main/Application.h"
#include "main/gallery/GalleryLabel.h"
#include "main/gallery/Turntable.h"
#include "platform/camera/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/model/MeshBuilder.h"
#include "platform/render/model/ModelShapes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/draw/UiPainter.h"

using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {

constexpr const char* StandMesh = "GalleryStand";
constexpr float StandRadius = 1.0f;
constexpr float StandHeight = 0.25f;
// Every model is scaled to fit this size on its stand, whatever its own size.
constexpr float ShownSize = 1.6f;
// The stands of a page: a 2 x 2 grid seen from the front and above.
const Vec3 SlotPositions[ModelGallery::ModelsPerPage] = {
    {-1.6f, 0.0f, 2.2f}, {1.6f, 0.0f, 2.2f}, {-1.6f, 0.0f, -1.8f}, {1.6f, 0.0f, -1.8f}};

// Shows one page after another; headless runs end after the last page.
class PageTurner : public platform::Component {
public:
    // Not owned, and used without a null check: it must be set before the first Update and outlive
    // this component.
    ModelGallery* Gallery = nullptr;
    bool QuitAfterLastPage = false;

    void Update() override {
        // The page follows from the elapsed time: 6 s / 2.5 s gives page 2. With three pages, 7.5
        // s gives page 3, which quits a headless run and wraps to page 0 otherwise.
        const int page = static_cast<int>(Time().TimeSinceStart() / ModelGallery::SecondsPerPage);
        if (page == page_) return;
        // Checked before page_ changes, so the last page stays on the stands when the quit is
        // requested.
        if (page >= Gallery->PageCount() && QuitAfterLastPage) {
            GetWorld().RequestQuit();
            return;
        }
        page_ = page;
        // The zero check guards the remainder, as dividing by a page count of 0 is undefined.
        Gallery->ShowPage(GetWorld(), Gallery->PageCount() == 0 ? 0 : page % Gallery->PageCount());
    }

private:
    // No real page is -1, so the first Update shows page 0.
    int page_ = -1;
};

std::shared_ptr<platform::MeshData> BuildStandMesh() {
    auto mesh = std::make_shared<platform::MeshData>();
    platform::MeshBuilder builder(*mesh);
    builder.SetColor(Vec4(0.94f, 0.94f, 0.97f, 1.0f));
    platform::ModelShapes::Cylinder(builder, StandRadius, StandRadius * 0.92f, StandHeight, 24);
    return mesh;
}

// The lowest point and the largest extent of a mesh, to stand it on its base at a common size.
struct Extent {
    Vec3 Min{0.0f};
    Vec3 Max{0.0f};
};
Extent ExtentOf(const platform::MeshData& mesh) {
    // The bounds start inside out so that the first vertex replaces both. A mesh without vertices
    // would keep them that way, which is why PlaceModel turns empty meshes away first.
    Extent e{Vec3(1e30f), Vec3(-1e30f)};
    for (const auto& v : mesh.Vertices) {
        e.Min = glm::min(e.Min, v.Position);
        e.Max = glm::max(e.Max, v.Position);
    }
    return e;
}

}  // namespace

ModelGallery::ModelGallery(CommandLineOptions options, std::ostream& errors)
    : options_(std::move(options)), errors_(&errors) {}

// Defined here, where UiPainter is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
ModelGallery::~ModelGallery() = default;

std::vector<std::string> ModelGallery::ModelNames(const std::filesystem::path& content) {
    std::vector<std::string> names;
    std::error_code failed;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception; Start then reports that there is no model.
    for (const auto& file : std::filesystem::directory_iterator(content / "models", failed)) {
        const std::string stem = file.path().stem().string();
        if (file.path().extension() == ".json" && stem != "palettes") names.push_back(stem);
    }
    // Directory order is unspecified; sorting keeps the pages the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

int ModelGallery::PageCount() const {
    // Rounds up so that a partly filled page counts: 9 models give (9 + 3) / 4 = 3 pages, and none
    // give 0.
    return static_cast<int>((models_.size() + ModelsPerPage - 1) / ModelsPerPage);
}

// The order matters: the model list needs the chosen folder, and the stand mesh is added before
// the stage that names it. Any failure returns before the stage is built, with `error` filled in
// for an empty model list.
bool ModelGallery::Start(platform::World& world, std::string& error) {
    if (!Application::ChooseContentFolder(options_, folders_, error)) return false;
    platform::ContentLibrary::Default().SetRoot(folders_.ContentFolder());
    Application::RegisterContentNames();
    models_ = ModelNames(folders_.ContentFolder());
    if (models_.empty()) {
        error = "no model in " + (folders_.ContentFolder() / "models").string();
        return false;
    }
    ui_painter_ = std::make_unique<platform::UiPainter>();
    platform::MeshLibrary::Default().Add(StandMesh, BuildStandMesh());
    BuildStage(world);
    auto& turner = world.CreateObject("PageTurner").AddComponent<PageTurner>();
    turner.Gallery = this;
    turner.QuitAfterLastPage = options_.Headless;
    return true;
}

void ModelGallery::Stop(platform::World& /*world*/) { ui_painter_.reset(); }

platform::UiDrawSource* ModelGallery::UiSource() { return ui_painter_.get(); }

void ModelGallery::BuildStage(platform::World& world) {
    world.CreateObject("RenderSettings").AddComponent<platform::RenderSettings>();
    platform::SceneObject& camera = world.CreateObject("MainCamera");
    camera.SetTag(platform::Camera::MainCameraTag);
    camera.GetTransform().SetLocalPosition(Vec3(0.0f, 7.0f, -10.0f));
    camera.GetTransform().SetLocalEulerAngles(Vec3(30.0f, 0.0f, 0.0f));
    camera.AddComponent<platform::Camera>().SetFieldOfViewDeg(50.0f);

    platform::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    // Kept because PlaceModel hangs each page's labels on this canvas.
    canvas_ = platform::Ref<platform::SceneObject>(&canvas);
    GalleryLabel::Add(world, canvas, "MODEL GALLERY", Vec2(0.5f, 0.94f), 72);

    for (const Vec3& slot : SlotPositions) {
        platform::SceneObject& stand = world.CreateObject("Stand");
        stand.GetTransform().SetLocalPosition(slot);
        stand.AddComponent<platform::MeshRenderer>().SetMeshName(StandMesh);
    }
}

void ModelGallery::ShowPage(platform::World& world, int page) {
    for (const auto& object : shown_) {
        // The references are tested first, since an object may already be gone from the world.
        if (object) world.Destroy(*object.Get());
    }
    shown_.clear();
    for (int slot = 0; slot < ModelsPerPage; ++slot) {
        // Page 2, slot 1 is model 2 * 4 + 1 = 9. Past the end of the list the slot is skipped, so
        // a last page may leave stands empty.
        const std::size_t index = static_cast<std::size_t>(page * ModelsPerPage + slot);
        if (index < models_.size()) PlaceModel(world, models_[index], slot);
    }
}

// Uses two objects: the outer one sits on the stand and turns, the inner one carries the scale and
// the offset. The model thus turns about its own middle even when its mesh lies away from the
// origin.
void ModelGallery::PlaceModel(platform::World& world, const std::string& name, int slot) {
    const auto mesh = platform::MeshLibrary::Default().Find(name);
    if (!mesh || mesh->Empty()) return;  // the library said why
    const Extent extent = ExtentOf(*mesh);
    const Vec3 size = extent.Max - extent.Min;
    // The largest side decides, which keeps the proportions: a 2 x 4 x 1 mesh gets 1.6 / 4 = 0.4.
    // The small floor avoids a division by zero for a mesh whose points all coincide.
    const float scale = ShownSize / std::max({size.x, size.y, size.z, 1e-3f});
    const Vec3 centre = (extent.Min + extent.Max) * 0.5f;

    platform::SceneObject& turner = world.CreateObject(name);
    turner.GetTransform().SetLocalPosition(SlotPositions[slot] + Vec3(0.0f, StandHeight, 0.0f));
    turner.AddComponent<Turntable>();
    platform::SceneObject& model = world.CreateObject(name + " model", &turner);
    model.GetTransform().SetLocalScale(Vec3(scale));
    // Centres the mesh across the stand and puts its lowest point at height 0. The offset is in
    // mesh units, so it is scaled too: a lowest point of -0.5 at scale 0.4 lifts the model by 0.2.
    model.GetTransform().SetLocalPosition(Vec3(-centre.x, -extent.Min.y, -centre.z) * scale);
    model.AddComponent<platform::MeshRenderer>().SetMeshName(name);
    shown_.emplace_back(&turner);

    // The labels of the front stands go below them, those of the back stands above.
    const bool front = SlotPositions[slot].z > 0.0f ? false : true;
    // The camera stands at z = -10, so the stands with negative z are the near ones. These anchors
    // are fixed fractions of the canvas matched to the stands by eye position, so moving the
    // camera or the slots means adjusting them too.
    const Vec2 anchor(SlotPositions[slot].x < 0.0f ? 0.26f : 0.74f, front ? 0.2f : 0.67f);
    shown_.emplace_back(&GalleryLabel::Add(world, *canvas_.Get(), name, anchor, 54));
}

int ModelGallery::Run(const CommandLineOptions& options, std::ostream& errors) {
    ModelGallery gallery(options, errors);
    // Headless, the gallery ends itself after its last page; the budget is only a bound.
    const int frames = options.Frames.value_or(60 * 60 * 10);
    // Without a frame count in the options the bound is 36000 frames, ten minutes at 60 a second;
    // more pages than fit in that time need an explicit count.
    return Application::RunHosted(gallery, options, errors, frames);
}
