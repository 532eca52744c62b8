#pragma once
// How callers use an object pool: take a copy in the active state they want, hand an object
// back. Every caller in the game passes CObjectPoolingSystem::Instance.
#include "foundation/CObjectPoolingSystem.h"

class CPoolUtil {
public:
    using PoolRef = platform::Ref<CObjectPoolingSystem>;
    using SceneObjectRef = platform::Ref<platform::SceneObject>;

    // A copy of `src_object` from `pool`, set active or not as asked. Without a pool the caller
    // still gets its object: a fresh clone, with an error line.
    static platform::SceneObject* GetSceneNodeFromPool(const PoolRef& pool,
                                                       SceneObjectRef src_object, bool active);
    static platform::SceneObject* GetSceneNodeFromPool(const PoolRef& pool,
                                                       SceneObjectRef src_object, bool active,
                                                       const platform::Vec3& pos,
                                                       const platform::Quat& rotation);
    // Hands `obj` back, by default onto the pool's list of objects to destroy later. Without a
    // pool the object is deactivated and destroyed outright.
    static void ReturnObject(const PoolRef& pool, SceneObjectRef obj,
                             bool return_object_to_pool = false);
};
