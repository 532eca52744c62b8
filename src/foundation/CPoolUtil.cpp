/*
 * Passes takes and returns on to the pool in the given reference, and falls back to plain cloning
 * or destroying when that reference is empty. Both take overloads first settle where the copy
 * comes from and then apply the requested active state, so the caller gets the same result from
 * either source.
 */
#include "foundation/CPoolUtil.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

using platform::Log;
using platform::SceneObject;

namespace {
SceneObject* CloneWithoutPool(SceneObject& source) {
    Log::Error("No object pool: cloning '" + source.Name() + "' outright");
    SceneObject* copy = source.GetWorld().Clone(source);
    if (copy) copy->SetName("cloned " + source.Name());
    return copy;
}
}  // namespace

SceneObject* CPoolUtil::GetSceneNodeFromPool(const PoolRef& pool, SceneObjectRef src_object,
                                             bool active) {
    SceneObject* copy = nullptr;
    if (CObjectPoolingSystem* p = pool.Get()) {
        copy = p->GetSceneNodeFromPool(src_object);
    } else if (SceneObject* source = src_object.Get()) {
        copy = CloneWithoutPool(*source);
    } else {
        Log::Error("Null Object");
    }
    // A copy taken from a pool list arrives inactive, so the state is set here for both sources. A
    // take that failed stays null and is returned as null, which callers have to check.
    if (copy) copy->SetActive(active);
    return copy;
}

SceneObject* CPoolUtil::GetSceneNodeFromPool(const PoolRef& pool, SceneObjectRef src_object,
                                             bool active, const platform::Vec3& pos,
                                             const platform::Quat& rotation) {
    SceneObject* copy = nullptr;
    if (CObjectPoolingSystem* p = pool.Get()) {
        copy = p->GetSceneNodeFromPool(src_object, pos, rotation);
    } else if (SceneObject* source = src_object.Get()) {
        copy = CloneWithoutPool(*source);
        if (copy) copy->GetTransform().SetPositionAndRotation(pos, rotation);
    } else {
        Log::Error("Null Object");
    }
    if (copy) copy->SetActive(active);
    return copy;
}

// Without a pool, return_object_to_pool has no effect, since there is no list to go back to. An
// empty reference is then dropped silently.
void CPoolUtil::ReturnObject(const PoolRef& pool, SceneObjectRef obj, bool return_object_to_pool) {
    if (CObjectPoolingSystem* p = pool.Get()) {
        p->ReturnObject(obj, return_object_to_pool);
        return;
    }
    SceneObject* object = obj.Get();
    if (!object) return;
    Log::Error("No object pool: destroying '" + object->Name() + "' outright");
    object->SetActive(false);
    object->GetWorld().Destroy(*object);
}
