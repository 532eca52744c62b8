/*
 * Keeps one list of object handles per tag and runs bulk operations over them. The caching calls
 * fill the lists from a walk of the scene tree; the lookup, activation and cloning calls read the
 * lists and do not search again. Objects tagged or added after caching are therefore missed until
 * they are cached too.
 */
#include "app/level/CTaggedObjectCacher.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

CTaggedObjectCacher::EntryList& CTaggedObjectCacher::GetObjectsOfGivenTag(const std::string& tag) {
    // Even a plain lookup adds an empty list for an unknown tag, which is why the readers are not
    // const. The reference stays valid while other tags are added, as std::map does not move its
    // elements.
    return ObjectsMap[tag];
}

void CTaggedObjectCacher::CacheChildSceneNodesForGivenTag(platform::SceneObject& parent,
                                                          const std::string& tag) {
    EntryList& list = GetObjectsOfGivenTag(tag);
    // Nothing checks for duplicates, so caching the same parent and tag twice lists each match
    // twice.
    WalkTagged(parent, tag, [&list](platform::SceneObject& o) {
        list.emplace_back(static_cast<platform::Object*>(&o));
    });
}

void CTaggedObjectCacher::DestroyAllActiveChildsObjectsForGivenTag(platform::SceneObject& parent,
                                                                   const std::string& tag) {
    // Destruction waits for the end of the frame, so the child indices do not shift during the
    // walk. The cached lists are not touched; their handles read as null afterwards.
    WalkTagged(parent, tag, [](platform::SceneObject& o) { o.GetWorld().Destroy(o); });
}

void CTaggedObjectCacher::SetActiveAllComponentForGivenTag(const std::string& tag, bool val) {
    for (const Entry& e : GetObjectsOfGivenTag(tag)) {
        // Entries cached as scene objects fail this cast and are skipped;
        // SetActiveAllSceneNodeForGivenTag() is the counterpart for those.
        if (auto* c = dynamic_cast<platform::Component*>(e.Get())) {
            c->GetSceneObject().SetActive(val);
        }
    }
}

void CTaggedObjectCacher::SetActiveAllSceneNodeForGivenTag(const std::string& tag, bool val) {
    for (const Entry& e : GetObjectsOfGivenTag(tag)) {
        if (auto* o = dynamic_cast<platform::SceneObject*>(e.Get())) o->SetActive(val);
    }
}

platform::SceneObject* CTaggedObjectCacher::GetSceneNodeAtForGivenTag(const std::string& tag,
                                                                      std::size_t ind) {
    return GetAt<platform::SceneObject>(tag, ind);
}

std::vector<platform::SceneObject*> CTaggedObjectCacher::CloneAllSceneNodesForGivenTag(
    const std::string& tag, bool is_active, bool make_sibling) {
    std::vector<platform::SceneObject*> out;
    // GetAll() returns a separate vector, so the loop is not disturbed if creating a clone adds
    // entries to this tag's list.
    for (platform::SceneObject* source : GetAll<platform::SceneObject>(tag)) {
        if (!source) continue;  // destroyed since it was cached
        if (platform::SceneObject* copy = CloneOne(*source, is_active, make_sibling)) {
            out.push_back(copy);
        }
    }
    return out;
}

platform::Object* CTaggedObjectCacher::EntryAt(const std::string& tag, std::size_t ind) {
    const EntryList& list = GetObjectsOfGivenTag(tag);
    // On an empty list even position 0 is reported. A valid position whose object was destroyed
    // gives null without an error line.
    if (ind >= list.size()) {
        // An out-of-range position is a caller's mistake; report it and let the caller skip.
        platform::Log::Error("CTaggedObjectCacher: no entry " + std::to_string(ind) +
                             " for tag \"" + tag + "\" (the list holds " +
                             std::to_string(list.size()) + ")");
        return nullptr;
    }
    return list[ind].Get();
}

platform::SceneObject* CTaggedObjectCacher::CloneOne(platform::SceneObject& source, bool is_active,
                                                     bool make_sibling) {
    // A null parent puts the copy at the scene root.
    platform::SceneObject* parent = make_sibling ? source.Parent() : nullptr;
    platform::SceneObject* copy = source.GetWorld().Clone(source, parent);
    if (!copy) return nullptr;  // World::Clone has said why
    copy->SetName("cloned " + source.Name());
    copy->SetActive(is_active);
    return copy;
}
