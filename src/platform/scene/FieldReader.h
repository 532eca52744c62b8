#pragma once
// How a component reads its per-scene fields from content. Each Read leaves the value as it is
// when the field is absent; a field of the wrong shape is reported (file, JSON path, problem)
// and also leaves the value as it is. References are paths to other objects of the scene,
// resolved after the whole scene is built.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class SceneObject;
class Transform;

class FieldReader {
public:
    virtual ~FieldReader() = default;

    virtual bool Has(std::string_view name) const = 0;
    virtual void Read(std::string_view name, bool& value) = 0;
    virtual void Read(std::string_view name, int& value) = 0;
    virtual void Read(std::string_view name, float& value) = 0;
    virtual void Read(std::string_view name, std::string& value) = 0;
    virtual void Read(std::string_view name, Vec2& value) = 0;
    virtual void Read(std::string_view name, Vec3& value) = 0;
    virtual void Read(std::string_view name, Vec4& value) = 0;  // also colours [r, g, b, a]
    // Rotations are written as Euler angles in degrees.
    virtual void Read(std::string_view name, Quat& value) = 0;
    virtual void Read(std::string_view name, std::vector<float>& values) = 0;
    virtual void Read(std::string_view name, std::vector<std::string>& values) = 0;

    // A nested record: `read` is called with a reader over it.
    virtual void ReadRecord(std::string_view name, const std::function<void(FieldReader&)>& read) = 0;
    // An array of records: `read` is called once per element with its index.
    virtual void ReadArray(std::string_view name,
                           const std::function<void(FieldReader&, std::size_t)>& read) = 0;
    // Reports a problem with a field at this reader's location.
    virtual void ReportError(std::string_view name, std::string_view problem) = 0;

    // A reference: `assign` gets the object the path names once the scene is built, and returns
    // false when that object does not fit (which is then reported).
    using ReferenceSetter = std::function<bool(SceneObject&)>;
    virtual void ReadReference(std::string_view name, ReferenceSetter assign) = 0;
    // A list of references; `resize` is called first with the number of entries.
    virtual void ReadReferenceList(std::string_view name, const std::function<void(std::size_t)>& resize,
                                   const std::function<ReferenceSetter(std::size_t)>& assign_at) = 0;

    // --- typed conveniences ---
    template <class T>
    void Read(std::string_view name, Ref<T>& ref) {
        ReadReference(name, [&ref](SceneObject& object) { return AssignRef(object, ref); });
    }
    template <class T>
    void Read(std::string_view name, std::vector<Ref<T>>& refs) {
        ReadReferenceList(
            name, [&refs](std::size_t n) { refs.assign(n, Ref<T>()); },
            [&refs](std::size_t i) -> ReferenceSetter {
                return [&refs, i](SceneObject& object) { return AssignRef(object, refs[i]); };
            });
    }
    // A field with a rule: `problem(value)` says what is wrong with a value read (an optional
    // text); a wrong value is reported and `value` keeps what it was.
    template <class T, class Problem>
    void ReadChecked(std::string_view name, T& value, Problem&& problem) {
        T read = value;
        Read(name, read);
        if (const std::optional<std::string> wrong = problem(read)) {
            ReportError(name, *wrong);
        } else {
            value = read;
        }
    }
    // A number that must lie in [lo, hi]: one outside is reported ("must lie in [lo, hi];
    // clamped") and clamped, NaN to lo.
    void ReadClamped(std::string_view name, float& value, float lo, float hi);
    // An enumeration written by name.
    template <class E>
    void ReadEnum(std::string_view name, E& value,
                  std::initializer_list<std::pair<E, const char*>> names) {
        if (!Has(name)) return;
        std::string text;
        Read(name, text);
        for (const auto& [e, n] : names) {
            if (text == n) {
                value = e;
                return;
            }
        }
        ReportError(name, "unknown value '" + text + "'");
    }

private:
    template <class T>
    static bool AssignRef(SceneObject& object, Ref<T>& ref);
};

}  // namespace platform

#include "platform/scene/SceneObject.h"

namespace platform {

template <class T>
bool FieldReader::AssignRef(SceneObject& object, Ref<T>& ref) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        ref = &object;
        return true;
    } else if constexpr (std::is_same_v<T, Transform>) {
        ref = &object.GetTransform();
        return true;
    } else {
        T* component = object.GetComponent<T>();
        ref = component;
        return component != nullptr;
    }
}

}  // namespace platform
