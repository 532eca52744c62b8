/*
 * Runs the belt in two phases a frame: finished records leave the list first, then the others
 * move. A record that finishes while moving only has its address noted, so PlacedLuggages does not
 * change under the loop. The belt models share one copied material, and advancing its texture
 * offset scrolls them all. Derived conveyors choose what to place when a collider touches them.
 */
#include "gameplay/conveyor/CConveyner.h"

#include <algorithm>

#include "app/level/CProductSpecificItemTags.h"
#include "gameplay/luggage/CLuggage.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

namespace {
// The belt models' slot that holds the scrolling material.
constexpr std::size_t BeltSlot = 1;
}  // namespace

void CConveyner::ReadFields(platform::FieldReader& fields) {
    fields.Read("ConveynerBelts", ConveynerBelts);
    // The order here is the order of travel, from index 0. Each record gets its own copy of the
    // list, so a later change does not reach suitcases already riding.
    fields.Read("WayPoints", WayPoints);
}

void CConveyner::Awake() {
    PlacedLuggages.clear();
    MarkRemovePlacedLuggages.clear();
    if (WayPoints.empty()) {
        platform::Log::Warning("Conveyor '" + Name() +
                               "' has no WayPoints: a suitcase it takes ends where it is");
    }
    ShareBeltMaterial();
}

void CConveyner::ShareBeltMaterial() {
    const platform::SceneObject* first = ConveynerBelts.empty() ? nullptr : ConveynerBelts[0].Get();
    platform::MeshRenderer* renderer =
        first ? first->GetComponent<platform::MeshRenderer>() : nullptr;
    const auto source = renderer ? renderer->SharedMaterialAt(BeltSlot) : nullptr;
    if (!source) {
        platform::Log::Warning("Conveyor '" + Name() +
                               "': its first belt has no material in slot 1; nothing scrolls");
        return;
    }
    // Scrolling a copy leaves the source material, which other objects may use, unchanged.
    ConveynerBeltMaterial = std::make_shared<platform::Material>(*source);
    for (const auto& belt : ConveynerBelts) {
        const platform::SceneObject* object = belt.Get();
        auto* belt_renderer = object ? object->GetComponent<platform::MeshRenderer>() : nullptr;
        if (belt_renderer) {
            belt_renderer->SetSharedMaterialAt(BeltSlot, ConveynerBeltMaterial);
        } else {
            platform::Log::Error("Conveyor '" + Name() + "': a belt has no MeshRenderer");
        }
    }
}

void CConveyner::Update() {
    RemoveMarkedLuggages();
    if (PlacedLuggages.empty()) return;  // no load, no scroll
    ScrollBelt();
    // By index, each record held while it moves: a finishing one only marks itself.
    for (std::size_t i = 0; i < PlacedLuggages.size(); ++i) {
        const PlacedLuggage record = PlacedLuggages[i];
        record->UpdatePosition();
    }
}

// Marks are compared by address only. The list still owns each marked record up to this point, so
// an address cannot have passed to a newer record; the marks must therefore be cleared together
// with the erase.
void CConveyner::RemoveMarkedLuggages() {
    if (MarkRemovePlacedLuggages.empty()) return;
    std::erase_if(PlacedLuggages, [this](const PlacedLuggage& record) {
        return std::find(MarkRemovePlacedLuggages.begin(), MarkRemovePlacedLuggages.end(),
                         record.get()) != MarkRemovePlacedLuggages.end();
    });
    MarkRemovePlacedLuggages.clear();
}

void CConveyner::ScrollBelt() {
    platform::Material* material = ConveynerBeltMaterial.get();
    if (!material) return;
    platform::Vec2 offset = material->MainTextureOffset();
    // At 10 per second, a frame of 0.02 s moves the offset by 0.2.
    offset.x += ConveynerSpeedMeterSec * Time().DeltaTime();
    material->SetMainTextureOffset(offset);
}

// Reached through the listener set in PlaceLuggage, in the middle of a record's move. The record
// stays in PlacedLuggages, already finished, until the next Update.
void CConveyner::MarkLuggageRemove(CLuggagePlacedOnConveynerBase& record) {
    MarkRemovePlacedLuggages.push_back(&record);
}

CLuggage* CConveyner::StackedLuggageOf(const platform::Collider& other) {
    if (!other.CompareTag(CProductSpecificItemTags::Luggage)) return nullptr;
    CLuggage* luggage = other.GetSceneObject().GetComponent<CLuggage>();
    return luggage && luggage->GetIsHaveOwner() ? luggage : nullptr;
}
