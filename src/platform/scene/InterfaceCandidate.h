#pragma once
// A reference that content writes as an object's path but that means "the component that
// implements this interface". The look-up runs once, when the reference is resolved, never in a
// frame.
#include "platform/scene/SceneObject.h"

namespace platform {

// The first component of `object` that implements `I`, else its first component, so that the
// one who resolves the reference can name the component that does not fit; null on an object
// without components.
template <class I>
Component* InterfaceCandidate(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<I*>(component.get())) return component.get();
    }
    return object.Components().empty() ? nullptr : object.Components().front().get();
}

}  // namespace platform
