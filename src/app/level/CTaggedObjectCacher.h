#pragma once
// A level's tagged descendants, found once: for each tag the list of scene objects (or of their
// components) met in a depth-first walk, in walk order. Entries are handles, so one whose object
// was destroyed since reads as null.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

class CTaggedObjectCacher {
public:
    using Entry = platform::Ref<platform::Object>;
    using EntryList = std::vector<Entry>;

    // The list of `tag`, created empty on first use.
    EntryList& GetObjectsOfGivenTag(const std::string& tag);

    // Appends every descendant of `parent` tagged `tag` whose own active flag is set, depth
    // first (a child, then its descendants, then the next child).
    void CacheChildSceneNodesForGivenTag(platform::SceneObject& parent, const std::string& tag);
    // The same walk; appends each such object's T (an empty entry when it has none, so that
    // positions match the objects).
    template <class T>
    void CacheChildComponentsForGivenTag(platform::SceneObject& parent, const std::string& tag);
    // The same walk; destroys each such object (at the end of the frame).
    void DestroyAllActiveChildsObjectsForGivenTag(platform::SceneObject& parent,
                                                  const std::string& tag);

    // Activates or deactivates the scene object of every cached component / cached object.
    void SetActiveAllComponentForGivenTag(const std::string& tag, bool val);
    void SetActiveAllSceneNodeForGivenTag(const std::string& tag, bool val);

    // The entry at `ind` as T; null (and an error line naming the tag and position) when the
    // list has no such entry, null when the entry is empty or is not a T.
    template <class T>
    T* GetAt(const std::string& tag, std::size_t ind);
    // Every entry as T, null where an entry is empty or is not a T.
    template <class T>
    std::vector<T*> GetAll(const std::string& tag);

    platform::SceneObject* GetSceneNodeAtForGivenTag(const std::string& tag, std::size_t ind);
    template <class T>
    T* GetComponentOfSceneNodeAtForGivenTag(const std::string& tag, std::size_t ind);
    // The T of every cached object, null for an object without one.
    template <class T>
    std::vector<T*> GetComponentsOfSceneNodeAtForGivenTag(const std::string& tag);

    // Copies the object of every cached component at its world position and rotation, named
    // "cloned " + the source's name, active or not as asked; with `make_sibling...` the copy goes
    // under the source's parent, otherwise at the scene root. Returns each copy's T (copies
    // without one, and objects that cannot be cloned, are left out).
    template <class T>
    std::vector<T*> CloneAllComponentForGivenTag(
        const std::string& tag, bool is_active, bool make_sibling_cloned_object_with_source_object);
    // The same for cached scene objects; returns the copies.
    std::vector<platform::SceneObject*> CloneAllSceneNodesForGivenTag(const std::string& tag,
                                                                      bool is_active,
                                                                      bool make_sibling);

    std::map<std::string, EntryList> ObjectsMap;

private:
    // Visits every descendant of `parent` with tag `tag` and own active flag set, depth first.
    template <class Visit>
    static void WalkTagged(platform::SceneObject& parent, const std::string& tag, Visit&& visit);
    // The entry at `ind`, or null with an error line when the list is shorter.
    platform::Object* EntryAt(const std::string& tag, std::size_t ind);
    // A copy of `source` named, placed and activated as the clone operations promise.
    static platform::SceneObject* CloneOne(platform::SceneObject& source, bool is_active,
                                           bool make_sibling);
};

template <class Visit>
void CTaggedObjectCacher::WalkTagged(platform::SceneObject& parent, const std::string& tag,
                                     Visit&& visit) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        platform::SceneObject& child = parent.GetChild(i);
        if (child.CompareTag(tag) && child.ActiveSelf()) visit(child);
        WalkTagged(child, tag, visit);
    }
}

template <class T>
void CTaggedObjectCacher::CacheChildComponentsForGivenTag(platform::SceneObject& parent,
                                                          const std::string& tag) {
    EntryList& list = GetObjectsOfGivenTag(tag);
    WalkTagged(parent, tag, [&list](platform::SceneObject& o) {
        list.emplace_back(static_cast<platform::Object*>(o.GetComponent<T>()));
    });
}

template <class T>
T* CTaggedObjectCacher::GetAt(const std::string& tag, std::size_t ind) {
    return dynamic_cast<T*>(EntryAt(tag, ind));
}

template <class T>
std::vector<T*> CTaggedObjectCacher::GetAll(const std::string& tag) {
    std::vector<T*> out;
    for (const Entry& e : GetObjectsOfGivenTag(tag)) out.push_back(dynamic_cast<T*>(e.Get()));
    return out;
}

template <class T>
T* CTaggedObjectCacher::GetComponentOfSceneNodeAtForGivenTag(const std::string& tag,
                                                             std::size_t ind) {
    platform::SceneObject* o = GetSceneNodeAtForGivenTag(tag, ind);
    return o ? o->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> CTaggedObjectCacher::GetComponentsOfSceneNodeAtForGivenTag(const std::string& tag) {
    std::vector<T*> out;
    for (platform::SceneObject* o : GetAll<platform::SceneObject>(tag)) {
        out.push_back(o ? o->GetComponent<T>() : nullptr);
    }
    return out;
}

template <class T>
std::vector<T*> CTaggedObjectCacher::CloneAllComponentForGivenTag(
    const std::string& tag, bool is_active, bool make_sibling_cloned_object_with_source_object) {
    // A copy of the list: a clone's creation may reach code that caches into this one.
    const EntryList sources = GetObjectsOfGivenTag(tag);
    std::vector<T*> out;
    for (const Entry& e : sources) {
        auto* source = dynamic_cast<platform::Component*>(e.Get());
        if (!source) continue;
        platform::SceneObject* copy = CloneOne(source->GetSceneObject(), is_active,
                                               make_sibling_cloned_object_with_source_object);
        if (!copy) continue;
        if (T* t = copy->GetComponent<T>()) out.push_back(t);
    }
    return out;
}
