#pragma once
// Test-only components, a fixture that loads content from tests/fixtures/content, and a content
// folder for files a test generates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/SceneLoader.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform::content_test {

// Reads one field of every kind the fixtures use; remembers whether Target was set at Awake.
struct Probe : Component {
    int Count = 0;
    float Speed = 0.0f;
    std::string Label;
    Ref<SceneObject> Target;
    Ref<Probe> Peer;
    std::vector<Ref<SceneObject>> Items;
    int Min = 0;
    int Max = 0;
    bool TargetSetAtAwake = false;
    static inline int Awakened = 0;

    void ReadFields(FieldReader& fields) override {
        fields.Read("Count", Count);
        fields.Read("Speed", Speed);
        fields.Read("Label", Label);
        fields.Read("Target", Target);
        fields.Read("Peer", Peer);
        fields.Read("Items", Items);
        fields.ReadRecord("Limits", [this](FieldReader& limits) {
            limits.Read("Min", Min);
            limits.Read("Max", Max);
        });
    }
    void Awake() override {
        ++Awakened;
        TargetSetAtAwake = static_cast<bool>(Target);
    }
};

struct Marker : Component {};

inline std::string FixtureContentRoot() {
    return std::string(CARRYON_SOURCE_DIR) + "/tests/fixtures/content";
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// A content folder of the test's own, for files too large or too odd to keep as fixtures.
// Messages name its files as "content/<folder>/<Name>.json", as they do the game's.
struct GeneratedContent {
    void Write(const std::string& folder, const std::string& name, const std::string& text) {
        testsupport::WriteFile(root / folder / (name + ".json"), text);
        library.Clear();
    }

    testsupport::TempFolder temp{"content"};
    std::filesystem::path root = temp / "content";
    ContentLibrary library{root};
};

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::Awakened = 0;
        registry.Register<Probe>("Probe");
        registry.Register<Marker>("Marker");
    }

    // "Name(off)+Component[children]": what a clone must reproduce.
    std::string Shape(const SceneObject& object) const {
        std::string out = object.Name();
        if (!object.ActiveSelf()) out += "(off)";
        for (const auto& c : object.Components()) out += "+" + registry.NameOf(*c);
        if (object.ChildCount() == 0) return out;
        out += "[";
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            out += (i ? " " : "") + Shape(object.GetChild(i));
        }
        return out + "]";
    }

    testsupport::LogCapture log;
    ComponentRegistry registry;
    ContentLibrary library{FixtureContentRoot()};
    SceneLoader loader{library, registry};
    World world;  // last: its objects go before what built them
};

}  // namespace platform::content_test
