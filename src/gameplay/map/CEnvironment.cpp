/*
 * Reveals one scenery piece. Awake caches the renderer and the material to dissolve, picks the
 * final material and switches the object off; ResolveObj switches it on again and starts the
 * routine that fades, pops and finally repaints it. ReadFields must have filled the material list
 * before Awake, which chooses from it. IsOpened links the two halves: Awake clears it, the routine
 * sets it, and ResolveObj does nothing while it is set.
 */
#include "gameplay/map/CEnvironment.h"

#include <string>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "ui/anim/Easing.h"

using platform::Vec3;

void CEnvironment::ReadFields(platform::FieldReader& fields) {
    platform::MaterialLibrary::Shared().ReadField(fields, "PossibleMaterialsAfterResolved",
                                                  PossibleMaterialsAfterResolved);
}

void CEnvironment::Awake() {
    Renderer = GetComponentInChildren<platform::MeshRenderer>();
    DissolvePropHash = platform::Material::PropertyToId("_Dissolve");
    if (platform::MeshRenderer* renderer = Renderer.Get()) {
        DisolveMaterial = renderer->Material();
        SetDissolve(1.0f);
    } else {
        platform::Log::Error("Environment '" + Name() + "' has no MeshRenderer!");
    }
    IsOpened = false;
    MaterialAfterResolved = ChooseMaterialAfterResolved();
    GetSceneObject().SetActive(false);  // hidden until the map opens it
}

CEnvironment::MaterialPtr CEnvironment::ChooseMaterialAfterResolved() const {
    // Summer stands in when no level processor exists.
    ELevelType season = ELevelType::Summer;
    if (const auto* processor =
            CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get()) {
        season = processor->LevelType;
    }
    // The season's enum value is the list index, so the scene's material order must match
    // ELevelType. A short list or an empty entry ends in the error and null.
    const auto index = static_cast<std::size_t>(season);
    if (index < PossibleMaterialsAfterResolved.size() && PossibleMaterialsAfterResolved[index]) {
        return PossibleMaterialsAfterResolved[index];
    }
    platform::Log::Error("Environment '" + Name() + "' has no material after resolved for " +
                         (season == ELevelType::Winter ? "Winter" : "Summer") + "!");
    return nullptr;
}

void CEnvironment::ResolveObj() {
    if (IsOpened) return;
    GetSceneObject().SetActive(true);
    StartRoutine(ResolveCr());
}

platform::Routine CEnvironment::ResolveCr() {
    constexpr float HalfSec = ResolveDurationSec / 2.0f;
    IsOpened = true;
    platform::Transform& transform = GetTransform();
    // Read before the first change, so the pop can end on exactly this scale.
    const Vec3 start = transform.LocalScale();
    const Vec3 peak = PeakScaleRate * start;
    // Unclamped: the last step may pass 0.8 s; the end values below are exact.
    for (float t = 0.0f; t < ResolveDurationSec;) {
        t += Time().DeltaTime();
        // The fade runs straight across both halves of the pop: at t = 0.2 s the value is 1 - 0.2
        // / 0.8 = 0.75.
        SetDissolve(1.0f - t / ResolveDurationSec);
        if (t < HalfSec) {
            transform.SetLocalScale(
                platform::Lerp(start, peak, Easing::ElasticOutBig(t / HalfSec)));
        } else {
            // The second half restarts the easing from 0: t = 0.6 s gives (0.6 - 0.4) / 0.4 = 0.5
            // on the way back from the peak.
            transform.SetLocalScale(
                platform::Lerp(peak, start, Easing::ElasticOutBig((t - HalfSec) / HalfSec)));
        }
        co_await platform::NextFrame();
    }
    SetDissolve(0.0f);
    // Without a final material the piece keeps its own, solid now.
    if (platform::MeshRenderer* renderer = Renderer.Get(); renderer && MaterialAfterResolved) {
        renderer->SetSharedMaterial(MaterialAfterResolved);
    }
    transform.SetLocalScale(start);
}

void CEnvironment::SetDissolve(float value) {
    if (DisolveMaterial) DisolveMaterial->SetFloat(DissolvePropHash, value);
}
