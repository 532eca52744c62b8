#pragma once
// Gameplay notifications: ordered lists of parameterless callbacks, raised by calling every entry
// in registration order (an entry added twice runs twice).
#include <functional>
#include <vector>

using CListenerList = std::vector<std::function<void()>>;

// Calls every entry of `listeners`. Works on a copy, so a listener that registers another one
// while the list is raised neither invalidates the walk nor runs the newcomer this time.
inline void RaiseListeners(const CListenerList& listeners) {
    const CListenerList snapshot = listeners;
    for (const auto& listener : snapshot) {
        if (listener) listener();
    }
}
