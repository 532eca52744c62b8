/*
 * Checks and resolves the paths by which content refers to objects, and holds references until the
 * scene exists. Add collects them, Forget withdraws those of a field that is read again, and
 * ResolveAll follows each path from its holder or from the root objects and hands the target to
 * the stored setter. The list of references and the index of owner and field key pairs have to
 * change together, as Forget trusts the index to tell whether a search is worthwhile.
 */
#include "platform/scene/content/ReferenceQueue.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentReport.h"

namespace platform {

namespace {

// The parts are views into `path`, which must outlive them. "/Root/Arm" gives "", "Root", "Arm"; a
// doubled or trailing slash gives an empty part, which IsReferencePath rejects.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(
            path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The rest of an absolute path below a root that carries the first name.
SceneObject* FindBelow(SceneObject& root, const std::vector<std::string_view>& parts) {
    if (parts.size() == 2) return &root;  // "/Root"
    // Part 0 is the empty text before the leading slash and part 1 the root's name, so
    // "/Root/Arm/Hand" looks for "Arm/Hand" below the root.
    std::string rest;
    for (std::size_t i = 2; i < parts.size(); ++i) {
        if (i > 2) rest += '/';
        rest += parts[i];
    }
    return root.FindChild(rest);
}

SceneObject* ResolveAbsolute(World& world, const std::vector<std::string_view>& parts,
                             const std::vector<SceneObject*>& preferred_roots) {
    auto try_roots = [&](const std::vector<SceneObject*>& roots) -> SceneObject* {
        for (SceneObject* root : roots) {
            // A listed object that has a parent or is about to be destroyed does not count as a
            // root. Several roots may share a name, so the search goes on when the rest of the
            // path is missing below one of them.
            if (root->IsPendingDestroy() || root->Parent() || root->Name() != parts[1]) continue;
            if (SceneObject* found = FindBelow(*root, parts)) return found;
        }
        return nullptr;
    };
    // The preferred roots win over others of the same name; the world's roots are tried only when
    // none of them leads to a target.
    if (SceneObject* found = try_roots(preferred_roots)) return found;
    return try_roots(world.RootObjects());
}

std::string ComponentsOf(const SceneObject& object, const ComponentRegistry& registry) {
    std::string names;
    for (const auto& c : object.Components()) {
        std::string name = registry.NameOf(*c);
        if (name.empty()) continue;
        names += names.empty() ? "" : ", ";
        names += name;
    }
    return names.empty() ? "no content components" : names;
}

}  // namespace

bool IsReferencePath(std::string_view path, std::string& problem) {
    const bool absolute = path.starts_with('/');
    const bool relative =
        path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
    if (!absolute && !relative) {
        problem = "a reference is a path that starts with '/', './' or '../'";
        return false;
    }
    const auto parts = SplitPath(path);
    // An absolute path starts at 1 to pass over the empty part before its slash. "/" alone still
    // fails, because its second part is empty too.
    for (std::size_t i = absolute ? 1 : 0; i < parts.size(); ++i) {
        if (parts[i].empty()) {
            problem = "empty name in the path";
            return false;
        }
        if (absolute && (parts[i] == "." || parts[i] == "..")) {
            problem = "an absolute path cannot hold '.' or '..'";
            return false;
        }
    }
    return true;
}

SceneObject* ResolveReferencePath(World& world, SceneObject& holder, std::string_view path,
                                  const std::vector<SceneObject*>& preferred_roots,
                                  std::string& problem) {
    if (!IsReferencePath(path, problem)) return nullptr;
    const auto parts = SplitPath(path);
    SceneObject* found = nullptr;
    if (path.starts_with('/')) {
        found = ResolveAbsolute(world, parts, preferred_roots);
    } else {
        found = &holder;
        // From the holder, "../Door" goes to the parent and then to its child "Door", while "." is
        // the holder itself.
        for (std::string_view part : parts) {
            if (part == ".") continue;
            if (part == "..") {
                found = found->Parent();
                if (!found) {
                    problem = "'..' goes above the top of the hierarchy";
                    return nullptr;
                }
                continue;
            }
            found = found->FindChild(part);
            if (!found) break;
        }
    }
    if (!found) problem = "no object at this path";
    return found;
}

void ReferenceQueue::Add(PendingReference reference) {
    // Must come before the move, which may leave the reference's key empty.
    fields_.emplace(reference.Owner, reference.FieldKey);
    pending_.push_back(std::move(reference));
}

void ReferenceQueue::Forget(const void* owner, const std::string& field_key) {
    // A field with nothing queued ends here without a scan. Otherwise all references under the
    // pair go, which for a list means every element.
    if (!fields_.erase({owner, field_key})) return;
    std::erase_if(pending_, [&](const PendingReference& r) {
        return r.Owner == owner && r.FieldKey == field_key;
    });
}

void ReferenceQueue::ResolveAll(World& world, const std::vector<SceneObject*>& preferred_roots,
                                const ComponentRegistry& registry, ContentReport& report) {
    std::vector<PendingReference> pending;
    // The queue is emptied first, so a reference queued by a setter would wait for the next call
    // and not disturb the vector being walked.
    pending.swap(pending_);
    fields_.clear();
    for (PendingReference& r : pending) {
        SceneObject* holder = r.Holder.Get();
        if (!holder) continue;  // the holder went while the scene was built
        std::string problem;
        // Each reference is resolved on its own: a bad path costs one error, and the remaining
        // ones are still assigned.
        SceneObject* target =
            ResolveReferencePath(world, *holder, r.PathText, preferred_roots, problem);
        if (!target) {
            report.Error(r.Where + ": reference \"" + r.PathText + "\": " + problem + r.Context);
        } else if (!r.Assign(*target)) {
            report.Error(r.Where + ": reference \"" + r.PathText +
                         "\": the object there has no component of the wanted type (it has " +
                         ComponentsOf(*target, registry) + ")" + r.Context);
        }
    }
}

}  // namespace platform
