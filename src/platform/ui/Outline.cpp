/*
 * Loads the outline's colour, distance and alpha flag from content, and tells UiTree when an
 * outline is created, woken or destroyed.
 */
#include "platform/ui/Outline.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/UiTree.h"

namespace platform {

Outline::Outline() { UiTree::NoteComponentsChanged(); }

Outline::~Outline() { UiTree::NoteComponentsChanged(); }

void Outline::Awake() { UiTree::NoteComponentsChanged(); }

void Outline::ReadFields(FieldReader& f) {
    f.Read("EffectColor", effect_color_);
    f.Read("EffectDistance", effect_distance_);
    f.Read("UseGraphicAlpha", use_graphic_alpha_);
}

}  // namespace platform
