#pragma once
// One piece of scenery along the track. It hides itself when it wakes; when the map opens it,
// it dissolves in (its own material's "_Dissolve" from 1 to 0) with an elastic scale pop in
// 0.8 s, then takes the final material of the level's season.
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

class CEnvironment : public platform::Component {
public:
    using MaterialPtr = std::shared_ptr<platform::Material>;

    static constexpr float ResolveDurationSec = 0.8f;
    static constexpr float PeakScaleRate = 1.5f;

    // Fields: "PossibleMaterialsAfterResolved" (material names: summer, winter).
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;

    // Shows the piece and starts its reveal. A piece already opened is left as it is: a second
    // pop would start from the popped scale and leave the piece grown.
    void ResolveObj();
    bool GetIsOpened() const { return IsOpened; }

    std::vector<MaterialPtr> PossibleMaterialsAfterResolved;  // per scene
    MaterialPtr MaterialAfterResolved;
    MaterialPtr DisolveMaterial;
    platform::Ref<platform::MeshRenderer> Renderer;
    int DissolvePropHash = 0;
    bool IsOpened = false;

private:
    platform::Routine ResolveCr();
    void SetDissolve(float value);
    // The final material for the level processor's season; null (reported) when the scene
    // gives none for it.
    MaterialPtr ChooseMaterialAfterResolved() const;
};
