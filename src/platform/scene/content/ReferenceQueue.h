#pragma once
// References read from content wait here until the objects they name exist, then resolve by
// path: "/Root/Child" from the scene's roots, "./Child" or "../Sibling" from the object that
// holds the reference.
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/FieldReader.h"
#include "platform/scene/Ref.h"

namespace platform {

class ComponentRegistry;
class ContentReport;
class SceneObject;
class World;

struct PendingReference {
    FieldReader::ReferenceSetter Assign;
    std::string PathText;
    Ref<SceneObject> Holder;
    std::string Where;    // "file: /json/path" of the field
    std::string Context;  // where its template was used, if it came from one
    // Reading the same field of the same component again (a template override) replaces it.
    const void* Owner = nullptr;
    std::string FieldKey;
};

class ReferenceQueue {
public:
    void Add(PendingReference reference);
    // Drops what an earlier read of this field queued.
    void Forget(const void* owner, const std::string& field_key);
    // Resolves every queued reference and empties the queue. Absolute paths try
    // `preferred_roots` (the scene being built) before the world's other roots.
    void ResolveAll(World& world, const std::vector<SceneObject*>& preferred_roots,
                    const ComponentRegistry& registry, ContentReport& report);
    std::size_t Count() const { return pending_.size(); }

private:
    std::vector<PendingReference> pending_;
    std::set<std::pair<const void*, std::string>> fields_;
};

// Whether `path` has the form of a reference path; `problem` says why not.
bool IsReferencePath(std::string_view path, std::string& problem);
// The object `path` names, or null with `problem` set.
SceneObject* ResolveReferencePath(World& world, SceneObject& holder, std::string_view path,
                                  const std::vector<SceneObject*>& preferred_roots,
                                  std::string& problem);

}  // namespace platform
