#pragma once
// The object pool: for each template listed in the scene, a list of inactive ready-made copies
// that callers take instead of cloning, and a list of objects handed back for later destruction.
// Its creation switches the debug log off for the rest of the run.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

// One template listed in the scene and how many copies to keep of it.
struct CSourceObjectInfo {
    platform::Ref<platform::SceneObject> SourceObject;
    int PoolCount = 10;    // copies made at set-up, and the level RefillPool restores
    bool Repool = true;    // make more copies when the list runs empty
    int RepoolCount = 10;  // copies made by each automatic refill
};

// A template registered by set-up.
struct SPoolInfo {
    platform::Ref<platform::SceneObject> SourceObject;
    int InitialPoolCount = 0;
    bool IsRepool = false;
    int RepoolCount = 0;
};

class CObjectPoolingSystem : public platform::Component {
public:
    using SceneObjectRef = platform::Ref<platform::SceneObject>;

    // Marks every copy the pool makes with the template it was made from.
    class CPooledObjectTag : public platform::Component {
    public:
        SceneObjectRef SourceObject;
    };

    // The single instance; the last one created wins.
    static inline platform::Ref<CObjectPoolingSystem> Instance;

    // Per scene.
    bool InitOnAwake = true;
    std::vector<CSourceObjectInfo> SourceObjectInfo;

    // Keyed by the template's instance id.
    std::unordered_map<int, std::vector<SceneObjectRef>> ObjectsPool;
    std::unordered_map<int, SPoolInfo> ObjectSource;
    std::vector<SceneObjectRef> DestroyedObjects;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;

    void Init();
    // A list of `count` copies for a template that has none; the template is not registered,
    // so the list is never refilled on its own (the last two arguments are not used).
    bool CreatePool(SceneObjectRef source_object, int count, bool should_repool, int repool_count);
    // Tops every listed template's list up to its PoolCount (the first entry's, as at set-up).
    void RefillPool();
    // A copy of the template, inactive when it comes from a list; a fresh clone when there is
    // none to take.
    platform::SceneObject* GetSceneNodeFromPool(SceneObjectRef src_object);
    platform::SceneObject* GetSceneNodeFromPool(SceneObjectRef src_object,
                                                const platform::Vec3& pos,
                                                const platform::Quat& rotation);
    // Deactivates `obj`, then puts it back on its template's list (once: a copy already there
    // is not listed again) or on DestroyedObjects.
    void ReturnObject(SceneObjectRef obj, bool return_object_to_pool);
    void DestroyAllReturnedObjects();
    // `count` more copies of a registered template.
    bool Repool(SceneObjectRef obj, int count);
    // Whether the template has a copy ready.
    bool Contains(SceneObjectRef src_object);

private:
    // Takes the first copy off the template's list, refilling a registered list that ran
    // empty; null (with the log line) when there is nothing to take.
    platform::SceneObject* TakeFromList(platform::SceneObject& src_object,
                                        std::vector<SceneObjectRef>& list);
    void MakeCopies(platform::SceneObject& src_object, int count,
                    std::vector<SceneObjectRef>& list);
    platform::SceneObject* CloneOf(platform::SceneObject& src_object);
};
