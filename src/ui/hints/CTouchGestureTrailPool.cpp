/*
 * Keeps the trails of a touch hint in two lists, idle and pending, and moves them between the two.
 * Fill builds the idle list, Take removes a trail from it for the caller to hold, Park puts that
 * trail on the pending list, and RecyclePass brings it back to idle. Between Take and Park a trail
 * is in neither list, so the caller must keep hold of it.
 */
#include "ui/hints/CTouchGestureTrailPool.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticleSystem.h"

using platform::SceneObject;

CTouchGestureTrailPool::STrail CTouchGestureTrailPool::TrailOf(SceneObject& object) {
    return {&object, object.GetComponentInChildren<platform::UiParticleSystem>(true)};
}

void CTouchGestureTrailPool::Fill(platform::World& world, SceneObject* trail_template,
                                  platform::RectTransform* parent, int count) {
    Template = trail_template;
    Parent = parent;
    ParticlePool.clear();
    ParticlesPending.clear();
    // A negative count is treated as zero here, since cast to an unsigned size it would ask for a
    // huge reserve.
    ParticlePool.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    if (!trail_template) return;
    trail_template->SetActive(false);
    if (!TrailOf(*trail_template).Effect) {
        platform::Log::Error("ParticlesTemplate '" + trail_template->Name() +
                             "' has no UiParticleSystem: the hint draws no trail");
    }
    if (count > 0) ParticlePool.push_back(TrailOf(*trail_template));
    // Starts at 1 because the template already fills the first place: a count of 3 makes two
    // copies.
    for (int i = 1; i < count; ++i) {
        if (STrail copy = MakeCopy(world)) ParticlePool.push_back(copy);
    }
}

CTouchGestureTrailPool::STrail CTouchGestureTrailPool::MakeCopy(platform::World& world) {
    const SceneObject* source = Template.Get();
    if (!source) return {};
    // Without a parent the copy becomes a sibling of the template.
    SceneObject* parent = Parent ? &Parent->GetSceneObject() : source->Parent();
    SceneObject* copy = world.Clone(*source, parent);
    if (!copy) return {};
    copy->GetTransform().SetPosition(platform::Vec3(0.0f));
    copy->SetActive(false);
    return TrailOf(*copy);
}

CTouchGestureTrailPool::STrail CTouchGestureTrailPool::Take(platform::World& world) {
    // Idle trails whose object is gone are dropped first, so that the one handed out exists.
    std::erase_if(ParticlePool, [](const STrail& trail) { return !trail; });
    if (ParticlePool.empty()) return MakeCopy(world);
    STrail trail = ParticlePool.back();
    ParticlePool.pop_back();
    return trail;
}

void CTouchGestureTrailPool::Park(STrail trail) {
    if (!trail) return;
    if (platform::RectTransform* parent = Parent.Get()) {
        trail.Object->GetTransform().SetParent(&parent->GetTransform(), true);
    }
    ParticlesPending.push_back(trail);
}

void CTouchGestureTrailPool::RecyclePass(bool forced) {
    // Walks backwards, so that erasing entry i shifts only entries already visited.
    for (std::size_t i = ParticlesPending.size(); i-- > 0;) {
        const STrail trail = ParticlesPending[i];
        platform::UiParticleSystem* effect = trail.Effect.Get();
        // A trail without an effect has no particles to wait for and goes back on the first pass.
        if (trail && !forced && effect && effect->ParticleCount() > 0) continue;
        ParticlesPending.erase(ParticlesPending.begin() + static_cast<std::ptrdiff_t>(i));
        if (!trail) continue;  // destroyed under us: nothing to give back
        if (effect) {
            effect->Stop();
            effect->Clear();
        }
        trail.Object->GetTransform().SetLocalPosition(platform::Vec3(0.0f));
        trail.Object->SetActive(false);
        ParticlePool.push_back(trail);
    }
}
