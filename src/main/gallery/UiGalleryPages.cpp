/*
 * Supplies the gallery's list of pages and the functions that fill them. All pairs a title and a
 * duration with a builder; whoever shows the page makes a root with Stretched and hands it to the
 * builder, which puts templates, labels or plots under it. Templates go through Instantiate, which
 * loads a blueprint by name from the default content library and builds it under a parent. A
 * template that cannot be built is reported in the log, in a caption or in both, and the gallery
 * goes on.
 */
#include "main/gallery/UiGalleryPages.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "main/gallery/EasingPlot.h"
#include "main/gallery/GalleryLabel.h"
#include "main/gallery/ScriptedPointer.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/SceneLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/anim/Easing.h"
#include "ui/hints/CTouchDragUI.h"
#include "ui/touch/CTouchGrabInput.h"

using platform::SceneObject;
using platform::Vec2;

namespace {

// Two columns of five rows in EasingCurves; the row spacing there has to change along with this
// number.
constexpr int CurvesPerPage = 10;
int CurveCount() { return static_cast<int>(Easing::All().size()); }

// The template, or a caption that says why it is not there.
SceneObject* TemplateOrCaption(platform::World& world, SceneObject& page, const std::string& name,
                               const Vec2& anchor) {
    // A missing template gets a caption only, while one that is there but cannot be built also
    // goes to the log as an error. Both return null.
    if (!UiGalleryPages::HasTemplate(name)) {
        GalleryLabel::Add(world, page, name + ": " + UiGalleryPages::NotBuiltYet, anchor, 48,
                          Vec2(900.0f, 90.0f));
        return nullptr;
    }
    std::string error;
    SceneObject* built = UiGalleryPages::Instantiate(world, name, page, error);
    if (!built) {
        platform::Log::Error(error);
        GalleryLabel::Add(world, page, name + ": could not be built", anchor, 48,
                          Vec2(900.0f, 90.0f));
    }
    return built;
}

}  // namespace

std::vector<UiGalleryPages::Page> UiGalleryPages::All() {
    std::vector<Page> pages = {
        {"TAP, SWIPE AND HOLD", 5.5f, GestureHint},
        {"TAP AND DRAG", 5.5f, DragHint},
        {"TOUCH VISUALISER", 6.2f, TouchVisualiser},
    };
    // The number of easing pages follows the length of Easing::All(), so a curve added there finds
    // its page without a change here.
    for (int first = 0; first < CurveCount(); first += CurvesPerPage) {
        const int page = first / CurvesPerPage + 1;
        // Division rounded up: 23 curves give (23 + 9) / 10 = 3 pages, and 20 curves give 29 / 10
        // = 2, with no empty page at the end.
        const int of = (CurveCount() + CurvesPerPage - 1) / CurvesPerPage;
        // `first` is captured by value, because the page is built long after this loop has ended.
        pages.push_back({"EASING " + std::to_string(page) + "/" + std::to_string(of), 3.0f,
                         [first](platform::World& world, SceneObject& root) {
                             EasingCurves(world, root, first);
                         }});
    }
    // The star rating has shown all its stars some 4.2 s after it is made.
    pages.push_back({"PROGRESS AND STARS", 5.5f, KitSlots});
    return pages;
}

SceneObject& UiGalleryPages::Stretched(platform::World& world, SceneObject& parent,
                                       const std::string& name) {
    SceneObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<platform::RectTransform>();
    // With the anchors at the parent's corners and no size of its own added, the rect follows the
    // parent when that changes size. KitSlots relies on this and moves only the anchors.
    rect.SetAnchorMin(Vec2(0.0f));
    rect.SetAnchorMax(Vec2(1.0f));
    rect.SetSizeDelta(Vec2(0.0f));
    return object;
}

// The error code overload makes a missing or unreadable folder answer false instead of throwing.
bool UiGalleryPages::HasTemplate(const std::string& name) {
    std::error_code failed;
    const auto file = platform::ContentLibrary::Default().Root() / "templates" / (name + ".json");
    return std::filesystem::is_regular_file(file, failed);
}

SceneObject* UiGalleryPages::Instantiate(platform::World& world, const std::string& name,
                                         SceneObject& parent, std::string& error) {
    platform::SceneLoader loader(platform::ContentLibrary::Default(),
                                 platform::ComponentRegistry::Default());
    const std::shared_ptr<const platform::Blueprint> blueprint =
        loader.TemplateBlueprint(name, error);
    if (!blueprint) return nullptr;
    SceneObject* built = world.Instantiate(*blueprint, &parent);
    // Callers report `error` when they get null, so this second way to fail needs a message of its
    // own.
    if (!built) error = "template " + name + " could not be built";
    return built;
}

void UiGalleryPages::GestureHint(platform::World& world, SceneObject& page) {
    std::string error;
    if (!Instantiate(world, "TouchGestureHint", page, error)) platform::Log::Error(error);
}

// The hand drags on past its drag point to one more point before it lets go.
void UiGalleryPages::DragHint(platform::World& world, SceneObject& page) {
    std::string error;
    SceneObject* hint = Instantiate(world, "TouchDragHint", page, error);
    // A template that was not built and one without the component meet in the same branch below.
    CTouchDragUI* drag = hint ? hint->GetComponent<CTouchDragUI>() : nullptr;
    if (!drag) {
        // An empty `error` means that the template was built but lacks the component; otherwise
        // the message from Instantiate is the one to log.
        platform::Log::Error(error.empty() ? "TouchDragHint has no CTouchDragUI" : error);
        return;
    }
    // Points in the viewport, as fractions of it and not in pixels.
    drag->TouchPosition = Vec2(0.3f, 0.35f);
    drag->DragPosition = Vec2(0.7f, 0.45f);
    drag->DragPositions = {Vec2(0.4f, 0.62f)};
    drag->DragDurations = {0.8f};
}

void UiGalleryPages::TouchVisualiser(platform::World& world, SceneObject& page) {
    std::string error;
    SceneObject* visualiser = Instantiate(world, "TouchGrabIndicator", page, error);
    if (!visualiser) {
        platform::Log::Error(error);
        return;
    }
    SceneObject& caption = GalleryLabel::Add(world, page, "", Vec2(0.5f, 0.14f), 72);
    auto& pointer =
        UiGalleryPages::Stretched(world, page, "ScriptedPointer").AddComponent<ScriptedPointer>();
    // The indicator, the caption and the pointer all sit under the same page root, so the
    // pointer's links go away together with what they point to.
    pointer.Reporter = visualiser->GetComponent<CTouchGrabInput>();
    pointer.Caption = caption.GetComponent<platform::Text>();
    pointer.Strokes = {
        {0.4f, 2.0f, Vec2(0.25f, 0.3f), Vec2(0.5f, 0.8f), Vec2(0.75f, 0.35f), false},
        {3.8f, 5.4f, Vec2(0.72f, 0.3f), Vec2(0.5f, 0.6f), Vec2(0.3f, 0.42f), true},
    };
    pointer.Taps = {{2.5f, Vec2(0.38f, 0.55f)}, {3.1f, Vec2(0.62f, 0.47f)}};
}

void UiGalleryPages::EasingCurves(platform::World& world, SceneObject& page, int first) {
    // Two limits: a full page, and the end of the list. With 23 curves and `first` at 20, `i`
    // stops after 2 and the page holds three plots.
    for (int i = 0; i < CurvesPerPage && first + i < CurveCount(); ++i) {
        // Even indices go left and odd ones right, and the whole division i / 2 gives the row. For
        // i = 5 that is the right column, 0.74, and row 2, at 0.8 - 0.32 = 0.48.
        const Vec2 anchor(i % 2 == 0 ? 0.26f : 0.74f, 0.8f - 0.16f * static_cast<float>(i / 2));
        const SNamedEasing& curve = Easing::All()[static_cast<std::size_t>(first + i)];
        EasingPlot::Build(world, page, curve.Name, curve.Function, anchor);
    }
}

void UiGalleryPages::KitSlots(platform::World& world, SceneObject& page) {
    const std::pair<const char*, float> slots[] = {{StagesTemplate, 0.66f}, {StarsTemplate, 0.34f}};
    for (const auto& [name, height] : slots) {
        SceneObject& slot = Stretched(world, page, name);
        auto& rect = *slot.GetComponent<platform::RectTransform>();
        // `height` is the middle of the slot: 0.66 spans 0.54 to 0.78 and 0.34 spans 0.22 to 0.46,
        // so the two slots do not overlap.
        rect.SetAnchorMin(Vec2(0.05f, height - 0.12f));
        rect.SetAnchorMax(Vec2(0.95f, height + 0.12f));
        // The anchor is relative to the slot, not the page. The result can be ignored, as a
        // failure already shows as a caption in the slot.
        TemplateOrCaption(world, slot, name, Vec2(0.5f, 0.5f));
    }
}
