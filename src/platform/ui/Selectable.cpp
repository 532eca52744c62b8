/*
 * Combines the widget's own flag with its active state and its canvas groups, which are asked
 * last.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() &&
           CanvasGroup::AllowsInteraction(GetSceneObject());
}

void Selectable::ReadFields(FieldReader& f) { f.Read("Interactable", interactable_); }

}  // namespace platform
