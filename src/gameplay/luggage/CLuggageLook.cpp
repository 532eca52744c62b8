/*
 * Gives each suitcase a random colour out of a list that is either built in or read from the
 * scene. ReadFields has to run before Awake for the scene's colours to count, because Awake picks
 * once and tints both shell and lid with that pick. The tinted materials come from a cache common
 * to all suitcases, so a material handed out here must not be changed for one suitcase alone.
 */
#include "gameplay/luggage/CLuggageLook.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/model/ModelPalettes.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/content/ContentLibrary.h"

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xFF8A1F gives about (1.0, 0.54,
// 0.12, 1.0).
platform::Vec4 Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
            1.0f};
}

}  // namespace

CLuggageLook::CLuggageLook()
    : Colors{Rgb(0xF0453A), Rgb(0x2F80F5), Rgb(0xFFC629),
             Rgb(0x35C759), Rgb(0x9D5CF2), Rgb(0xFF8A1F)} {}

void CLuggageLook::ReadFields(platform::FieldReader& fields) {
    // Without the field the constructor's six colours stay, and the palettes are not loaded.
    if (!fields.Has("Colors")) return;
    std::vector<std::string> names;
    fields.Read("Colors", names);
    platform::ContentReport palette_problems;  // a broken palette file is the models' to report
    platform::ModelPalettes palettes;
    palettes.Load(platform::ContentLibrary::Default(), palette_problems);
    std::vector<platform::Vec4> colors;
    std::string problems;  // one line for the field, naming each entry left out
    for (std::size_t i = 0; i < names.size(); ++i) {
        platform::Vec4 color{1.0f};
        std::string problem;
        // A bad entry costs only itself: of three names with one unknown, the other two become the
        // list and the third is reported by its index.
        if (palettes.Resolve(names[i], color, problem)) {
            colors.push_back(color);
        } else {
            problems +=
                (problems.empty() ? "" : "; ") + ("entry " + std::to_string(i) + ": ") + problem;
        }
    }
    if (colors.empty()) {
        problems += std::string(problems.empty() ? "" : "; ") +
                    "no colour to pick from; the default colours stay";
    }
    if (!problems.empty()) fields.ReportError("Colors", problems);
    // Returning here keeps the list from being replaced by an empty one, which would leave Awake
    // nothing to pick from.
    if (colors.empty()) return;
    Colors = std::move(colors);
}

void CLuggageLook::Awake() {
    if (Colors.empty()) return;
    const int pick = Rng().Range(0, static_cast<int>(Colors.size()));
    picked_color_ = Colors[static_cast<std::size_t>(pick)];
    platform::SceneObject& body = GetSceneObject();
    Tint(body, "its object");
    if (body.ChildCount() > LidChildIndex) {
        Tint(body.GetChild(LidChildIndex), "the lid (child 1)");
    } else {
        platform::Log::Error("CLuggageLook on '" + Name() + "': no lid (child 1) to tint");
    }
}

// A part without a renderer is logged and left as it is, so a missing shell renderer does not keep
// the lid from being tinted.
void CLuggageLook::Tint(platform::SceneObject& object, const char* part) {
    auto* renderer = object.GetComponent<platform::MeshRenderer>();
    if (!renderer) {
        platform::Log::Error("CLuggageLook on '" + Name() + "': no MeshRenderer on " + part);
        return;
    }
    renderer->SetSharedMaterial(TintedMaterial(renderer->SharedMaterial(), picked_color_));
}

// Suitcases of one colour share one material, so the renderer draws them together.
std::shared_ptr<platform::Material> CLuggageLook::TintedMaterial(
    const std::shared_ptr<platform::Material>& base, const platform::Vec4& color) {
    struct Entry {
        std::shared_ptr<platform::Material> Base;
        platform::Vec4 Color;
        std::shared_ptr<platform::Material> Tinted;
    };
    // Lives until the program ends and holds its materials by shared pointer. Keeping the base
    // alive also means its address cannot be reused by another material and match an old entry by
    // mistake.
    static std::vector<Entry> cache;
    for (const Entry& entry : cache) {
        if (entry.Base == base && entry.Color == color) return entry.Tinted;
    }
    // The base is copied, never recoloured, because other renderers may be using it; without a
    // base a new material is made from "Default".
    auto tinted = base ? std::make_shared<platform::Material>(*base)
                       : std::make_shared<platform::Material>("Default");
    tinted->SetColor(color);
    cache.push_back({base, color, tinted});
    return tinted;
}
