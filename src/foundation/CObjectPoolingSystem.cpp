#include "foundation/CObjectPoolingSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

using platform::Log;
using platform::SceneObject;

namespace {
// Copies destroyed behind the pool's back (a scene unload, an outright destroy) leave empty
// handles; they are dropped so that nobody is handed a dead object. So are copies whose
// destruction is pending: they would vanish at the end of the frame in the taker's hands.
void DropDeadEntries(std::vector<platform::Ref<SceneObject>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const auto& ref) {
                                  const SceneObject* object = ref.Get();
                                  return !object || object->IsPendingDestroy();
                              }),
               list.end());
}

// A template that holds an object pool (this one or another) would copy the pool along with
// it, and each copy's set-up would copy the template again, without end.
bool HoldsPool(const SceneObject& source) {
    return source.GetComponentInChildren<CObjectPoolingSystem>(true) != nullptr;
}
}  // namespace

void CObjectPoolingSystem::ReadFields(platform::FieldReader& fields) {
    fields.Read("InitOnAwake", InitOnAwake);
    fields.ReadArray("SourceObjectInfo", [this](platform::FieldReader& entry, std::size_t i) {
        if (SourceObjectInfo.size() <= i) SourceObjectInfo.resize(i + 1);
        CSourceObjectInfo& info = SourceObjectInfo[i];
        entry.Read("PoolCount", info.PoolCount);
        entry.Read("Repool", info.Repool);
        entry.Read("RepoolCount", info.RepoolCount);
        // The reference arrives once the scene is built; by then the array may have grown, so
        // the entry is found again by its index.
        entry.ReadReference("SourceObject", [this, i](SceneObject& object) {
            SourceObjectInfo[i].SourceObject = &object;
            return true;
        });
    });
}

void CObjectPoolingSystem::Awake() {
    Log::SetEnabled(false);
    Instance = this;
    if (InitOnAwake) Init();
}

void CObjectPoolingSystem::Init() {
    ObjectsPool.clear();
    ObjectSource.clear();
    DestroyedObjects.clear();
    for (const CSourceObjectInfo& info : SourceObjectInfo) {
        SceneObject* source = info.SourceObject.Get();
        if (!source) continue;
        const int id = source->GetInstanceId();
        if (ObjectSource.count(id) != 0) {
            Log::Error("Multiple Object Pool Entry, Only one entry is enough " + source->Name());
            continue;
        }
        if (HoldsPool(*source)) {
            Log::Error("Object pool on '" + GetSceneObject().Name() + "': template '" +
                       source->Name() + "' holds an object pool; entry skipped");
            continue;
        }
        ObjectSource[id] =
            SPoolInfo{info.SourceObject, info.PoolCount, info.Repool, info.RepoolCount};
        CreatePool(info.SourceObject, info.PoolCount, info.Repool, info.RepoolCount);
    }
}

bool CObjectPoolingSystem::CreatePool(SceneObjectRef source_object, int count,
                                      bool /*should_repool*/, int /*repool_count*/) {
    SceneObject* source = source_object.Get();
    if (!source) {
        Log::Error("Null Object");
        return false;
    }
    const int id = source->GetInstanceId();
    if (ObjectsPool.count(id) != 0) return false;
    MakeCopies(*source, count, ObjectsPool[id]);
    return true;
}

void CObjectPoolingSystem::RefillPool() {
    // As at set-up, the first entry of a template wins: a later duplicate must not raise the
    // level the list is kept at.
    std::vector<int> seen;
    for (const CSourceObjectInfo& info : SourceObjectInfo) {
        SceneObject* source = info.SourceObject.Get();
        if (!source) continue;
        const int id = source->GetInstanceId();
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        auto it = ObjectsPool.find(id);
        if (it == ObjectsPool.end()) continue;
        DropDeadEntries(it->second);
        const int missing = info.PoolCount - static_cast<int>(it->second.size());
        if (missing > 0) MakeCopies(*source, missing, it->second);
    }
}

SceneObject* CObjectPoolingSystem::GetSceneNodeFromPool(SceneObjectRef src_object) {
    SceneObject* source = src_object.Get();
    if (!source) {
        Log::Error("Null Object");
        return nullptr;
    }
    auto it = ObjectsPool.find(source->GetInstanceId());
    if (it != ObjectsPool.end()) {
        if (SceneObject* copy = TakeFromList(*source, it->second)) return copy;
    }
    return CloneOf(*source);
}

SceneObject* CObjectPoolingSystem::GetSceneNodeFromPool(SceneObjectRef src_object,
                                                        const platform::Vec3& pos,
                                                        const platform::Quat& rotation) {
    SceneObject* source = src_object.Get();
    if (!source) {
        Log::Error("Null Object");
        return nullptr;
    }
    SceneObject* copy = nullptr;
    auto it = ObjectsPool.find(source->GetInstanceId());
    if (it != ObjectsPool.end()) {
        copy = TakeFromList(*source, it->second);
    } else {
        Log::Error("No Cached object" + source->Name());
    }
    if (!copy) copy = CloneOf(*source);
    if (copy) copy->GetTransform().SetPositionAndRotation(pos, rotation);
    return copy;
}

void CObjectPoolingSystem::ReturnObject(SceneObjectRef obj, bool return_object_to_pool) {
    SceneObject* object = obj.Get();
    if (!object) {
        Log::Error("Null Object");
        return;
    }
    object->SetActive(false);
    if (!return_object_to_pool) {
        DestroyedObjects.push_back(obj);
        return;
    }
    const CPooledObjectTag* tag = object->GetComponent<CPooledObjectTag>();
    if (!tag) {
        // Only the pool's own copies know their template; this one just stays inactive.
        Log::Error("ReturnObject: '" + object->Name() + "' was not made by the object pool");
        return;
    }
    const SceneObject* source = tag->SourceObject.Get();
    if (!source) return;
    auto it = ObjectsPool.find(source->GetInstanceId());
    if (it == ObjectsPool.end()) return;
    // Listed twice, one copy would be handed to two takers.
    if (std::find(it->second.begin(), it->second.end(), obj) != it->second.end()) {
        Log::Error("ReturnObject: '" + object->Name() + "' is already back in the pool");
        return;
    }
    it->second.push_back(obj);
}

void CObjectPoolingSystem::DestroyAllReturnedObjects() {
    for (const SceneObjectRef& ref : DestroyedObjects) {
        if (SceneObject* object = ref.Get()) GetWorld().Destroy(*object);
    }
    DestroyedObjects.clear();
}

bool CObjectPoolingSystem::Repool(SceneObjectRef obj, int count) {
    SceneObject* source = obj.Get();
    if (!source) return false;
    const int id = source->GetInstanceId();
    auto it = ObjectsPool.find(id);
    if (ObjectSource.count(id) == 0 || it == ObjectsPool.end()) return false;
    MakeCopies(*source, count, it->second);
    return true;
}

bool CObjectPoolingSystem::Contains(SceneObjectRef src_object) {
    SceneObject* source = src_object.Get();
    if (!source) return false;
    auto it = ObjectsPool.find(source->GetInstanceId());
    if (it == ObjectsPool.end()) {
        Log::Error("Object isn't poolled");
        return false;
    }
    DropDeadEntries(it->second);
    if (it->second.empty()) {
        Log::Error("All Poolled Object cloned: ");
        return false;
    }
    return true;
}

SceneObject* CObjectPoolingSystem::TakeFromList(SceneObject& src_object,
                                                std::vector<SceneObjectRef>& list) {
    DropDeadEntries(list);
    if (list.empty()) {
        auto info = ObjectSource.find(src_object.GetInstanceId());
        if (info != ObjectSource.end() && info->second.IsRepool) {
            MakeCopies(src_object, info->second.RepoolCount, list);
        }
    }
    if (list.empty()) {
        Log::Error("No Cached object: " + src_object.Name());
        return nullptr;
    }
    SceneObject* copy = list.front().Get();
    list.erase(list.begin());
    return copy;
}

void CObjectPoolingSystem::MakeCopies(SceneObject& src_object, int count,
                                      std::vector<SceneObjectRef>& list) {
    for (int i = 0; i < count; ++i) {
        SceneObject* copy = CloneOf(src_object);
        if (!copy) return;  // the engine has said why it cannot clone this template
        copy->AddComponent<CPooledObjectTag>().SourceObject = &src_object;
        copy->SetActive(false);
        list.push_back(copy);
    }
}

SceneObject* CObjectPoolingSystem::CloneOf(SceneObject& src_object) {
    SceneObject* copy = GetWorld().Clone(src_object);
    if (copy) copy->SetName("cloned " + src_object.Name());
    return copy;
}
