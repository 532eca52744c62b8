#pragma once
// Test components that write what happened to them into one shared journal.
#include <string>
#include <vector>

#include "platform/scene/World.h"

namespace testsupport {

using Journal = std::vector<std::string>;

// Records every hook as "<name>.<Hook>".
class HookRecorder : public platform::Component {
public:
    explicit HookRecorder(Journal& journal, std::string name = {})
        : journal_(journal), label_(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& hook) {
        journal_.push_back((label_.empty() ? Name() : label_) + "." + hook);
    }

private:
    Journal& journal_;
    std::string label_;
};

// Journal entries matching a suffix (".Update"), in order.
inline Journal Only(const Journal& journal, const std::string& suffix) {
    Journal out;
    for (const auto& e : journal) {
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

// The journal without the entries matching a suffix.
inline Journal Without(const Journal& journal, const std::string& suffix) {
    Journal out;
    for (const auto& e : journal) {
        if (Only({e}, suffix).empty()) out.push_back(e);
    }
    return out;
}

}  // namespace testsupport
