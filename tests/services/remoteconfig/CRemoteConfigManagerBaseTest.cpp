/*
 * Drives the remote-config manager through a small scene and checks when a finished load is
 * published to the subscribers of the loaded subject. Waking the manager starts the provider's
 * load; the provider's callback then leads to a publication, at once if the gate set by
 * SetCanPublishRemoteConfigData is open, or in a later frame once it opens. Most tests hold the
 * callback back and fire it by hand, while the last one runs the local implementor on a real file.
 * The subjects and the content library are shared by the whole process, so the tests put them
 * back.
 */
#include "services/remoteconfig/CRemoteConfigManagerBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "app/subjects/CSubject.h"
#include "app/subjects/IObserver.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ContentLibrary.h"
#include "services/remoteconfig/CLocalRemoteConfigImplementor.h"
#include "services/remoteconfig/CRemoteConfigObserverArgs.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// What a subscriber of the remote-config-loaded subject heard.
class ConfigListener : public IObserver {
public:
    void UpdateObserver(CObserverArgs* obj) override {
        auto* args = dynamic_cast<CRemoteConfigObserverArgs*>(obj);
        // In a void method a failed ASSERT returns from this call only, so arguments of another
        // type fail the test without the null pointer being used below.
        ASSERT_NE(args, nullptr);
        // A copy is kept, so the tests can read the record long after the publication has ended.
        Heard.push_back(*args);
    }
    std::vector<CRemoteConfigObserverArgs> Heard;
};

// Keeps the fetch's callback for the test to call, and counts what it was asked.
class ScriptedImplementor : public platform::Component, public IRemoteConfigImplementor {
public:
    void StartLoad(std::function<void()> callback) override {
        ++Loads;
        Callback = std::move(callback);
    }
    // Hands the record back unchanged, so what gets published is what the scene put in the
    // manager; the CustomDimension2 check relies on this.
    CRemoteConfigParamBase LoadRemoteConfigData(const CRemoteConfigParamBase& existing) override {
        return existing;
    }
    std::string GetImplementorSpecificExperimentName() override {
        ++NameQuestions;
        return "from-the-service";
    }
    std::function<void()> Callback;
    int Loads = 0;
    int NameQuestions = 0;
};

class NotAnImplementor : public platform::Component {};

// The manager with its provider beside it on "RemoteConfig", woken by the test, and the subjects.
template <class Provider = ScriptedImplementor>
struct RemoteScene {
    RemoteScene() : world(testsupport::FixedFrames(0.1)) {
        CSOA::Reset();
        CSOA::AddSubject(CGameSubjects::RemoteConfigDataLoaded, std::make_unique<CSubject>());
        platform::SceneObject& object = world.CreateObject("RemoteConfig");
        // The object stays inactive while it is put together, so the manager wakes with its
        // provider and its switch already set. Fields changed between the constructor and Wake()
        // still count.
        object.SetActive(false);
        manager = &object.AddComponent<CRemoteConfigManagerBase>();
        provider = &object.AddComponent<Provider>();
        manager->RemoteConfigProvider = provider;
        manager->RemoteConfingEnabled = true;
    }
    // This body runs before the members are destroyed, so the subjects are already cleared when
    // the world takes its components down.
    ~RemoteScene() { CSOA::Reset(); }
    void Wake() { manager->GetSceneObject().SetActive(true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }

    platform::World world;
    CRemoteConfigManagerBase* manager = nullptr;
    Provider* provider = nullptr;
};

TEST(RemoteConfigManager, ALoadThatMeetsTheClosedGateIsPublishedOnceAfterItOpens) {
    RemoteScene<> scene;
    scene.Wake();
    scene.Frames(1);
    ASSERT_EQ(scene.provider->Loads, 1);
    EXPECT_TRUE(scene.manager->GetSceneObject().IsDontDestroyOnLoad());

    ConfigListener early;
    CSOA::Subscribe(CGameSubjects::RemoteConfigDataLoaded, &early, false);
    scene.provider->Callback();  // the values are in while the gate is closed
    scene.Frames(3);
    EXPECT_TRUE(early.Heard.empty());
    // The flag is the manager's note that a publication is waiting; it is expected to drop again
    // once that publication has gone out.
    EXPECT_TRUE(scene.manager->EnableLateRemoteDataPublish);

    // One who subscribes while the publication waits hears it too.
    ConfigListener late;
    CSOA::Subscribe(CGameSubjects::RemoteConfigDataLoaded, &late, false);
    scene.manager->SetCanPublishRemoteConfigData(true);
    EXPECT_TRUE(early.Heard.empty());  // not before the next frame
    // More frames than the publication needs, so a second one would show up in the sizes below.
    scene.Frames(3);
    for (const ConfigListener* listener : {&early, &late}) {
        ASSERT_EQ(listener->Heard.size(), 1u);
        EXPECT_EQ(listener->Heard[0].ExperimentName, "");
        EXPECT_EQ(listener->Heard[0].RemoteConfigParamBase, CRemoteConfigParamBase{});
    }
    EXPECT_EQ(scene.provider->NameQuestions, 1);
    EXPECT_FALSE(scene.manager->EnableLateRemoteDataPublish);

    // With the gate open a load is announced at once, with the record the scene set.
    scene.manager->CurrentRemoteConfigParam.CustomDimension2 = 7;
    // No frame runs between the callback and the check: with the gate open the publication happens
    // inside the callback, and the listener goes from one record to two.
    scene.provider->Callback();
    ASSERT_EQ(late.Heard.size(), 2u);
    EXPECT_EQ(late.Heard[1].RemoteConfigParamBase.CustomDimension2, 7);
}

TEST(RemoteConfigManager, TwoAttemptsWhileClosedMakeOnePublication) {
    RemoteScene<> scene;
    scene.Wake();
    scene.Frames(1);
    ConfigListener listener;
    CSOA::Subscribe(CGameSubjects::RemoteConfigDataLoaded, &listener, false);
    // The first attempt comes from this flag, which the manager takes up in a frame and clears,
    // and the second from the provider's callback. Both meet the closed gate, and they must merge
    // into one pending publication.
    scene.manager->SimulateConfigDataUpdate = true;
    scene.provider->Callback();
    scene.Frames(2);
    EXPECT_FALSE(scene.manager->SimulateConfigDataUpdate);
    EXPECT_TRUE(listener.Heard.empty());

    scene.manager->SetCanPublishRemoteConfigData(true);
    scene.Frames(3);
    EXPECT_EQ(listener.Heard.size(), 1u);
    // The scene manager closes the gate for the next load: nothing is pending, nothing goes out.
    scene.manager->SetCanPublishRemoteConfigData(false);
    // Opening the gate alone publishes nothing. The earlier publication used up what was pending,
    // so the count stays at 1.
    scene.manager->SetCanPublishRemoteConfigData(true);
    scene.Frames(2);
    EXPECT_EQ(listener.Heard.size(), 1u);
}

TEST(RemoteConfigManager, NoLoadStartsWithoutAUsableImplementorOrWhenSwitchedOff) {
    {
        SCOPED_TRACE("switched off");
        RemoteScene<> scene;
        scene.manager->RemoteConfingEnabled = false;
        scene.Wake();
        scene.Frames(2);
        EXPECT_EQ(scene.provider->Loads, 0);
        // Switching the feature off stops the load, not the manager: it still registers itself as
        // the instance.
        EXPECT_EQ(CRemoteConfigManagerBase::Instance.Get(), scene.manager);
    }
    {
        SCOPED_TRACE("not an implementor");
        // Declared before the scene, so the capture is already running when the manager wakes and
        // outlives it.
        testsupport::LogCapture log;
        RemoteScene<NotAnImplementor> scene;
        scene.Wake();
        scene.Frames(2);
        EXPECT_EQ(scene.manager->RemoteConfigImplementorIF, nullptr);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("does not implement IRemoteConfigImplementor"),
                  std::string::npos);
    }
    {
        SCOPED_TRACE("the manager goes before the values come");
        RemoteScene<> scene;
        scene.Wake();
        scene.Frames(1);
        platform::SceneObject& holder = scene.world.CreateObject("Holder");
        ScriptedImplementor& survivor = holder.AddComponent<ScriptedImplementor>();
        // The provider shares the manager's object and goes with it, so the callback is copied to
        // a component on another object. That copy is then called after the manager's end, as a
        // slow fetch would do.
        survivor.Callback = scene.provider->Callback;
        scene.world.Destroy(scene.manager->GetSceneObject());
        scene.Frames(1);
        survivor.Callback();  // nobody left to call: nothing happens
    }
}

// The game's own implementor: the values file of the content folder after its delay.
TEST(RemoteConfigManager, TheLocalImplementorCallsBackAfterItsDelayOrNotAtAllForABadFile) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        int publications;
    };
    const Case cases[] = {
        {"good", R"({"ExperimentName": "blue", "CustomDimension3": 4})", 1},
        {"missing", nullptr, 0},
        {"broken", "{\"ExperimentName\": ", 0},
    };
    platform::ContentLibrary& library = platform::ContentLibrary::Default();
    // The default library is one shared object, so its root is remembered here and put back after
    // the loop. The loop uses EXPECT only; an ASSERT would return early and leave later tests on
    // the temporary folder.
    const std::filesystem::path previous_root = library.Root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder folder("remoteconfig");
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the scene looks for it.
        if (c.text) std::ofstream(folder / "remote-config.json") << c.text;
        library.SetRoot(folder.Path());
        testsupport::LogCapture log;
        RemoteScene<CLocalRemoteConfigImplementor> scene;
        scene.provider->FetchDelaySec = 0.5f;
        // The gate is open from the start, so only the fetch itself can hold the publication back.
        scene.manager->SetCanPublishRemoteConfigData(true);
        ConfigListener listener;
        CSOA::Subscribe(CGameSubjects::RemoteConfigDataLoaded, &listener, false);
        scene.Wake();
        scene.Frames(4);  // 0.4 s
        EXPECT_TRUE(listener.Heard.empty());
        // With the four frames before, this makes 1.4 s, well past the 0.5 s delay. A file that is
        // missing or broken has had its chance by then and must have logged exactly one error.
        scene.Frames(10);
        EXPECT_EQ(static_cast<int>(listener.Heard.size()), c.publications);
        EXPECT_EQ(log.Errors().size(), c.publications ? 0u : 1u);
        if (c.publications) {
            EXPECT_EQ(scene.provider->GetImplementorSpecificExperimentName(), "blue");
            // An empty record goes in, so the 4 can only have come from the file.
            EXPECT_EQ(scene.provider->LoadRemoteConfigData({}).CustomDimension3, 4);
        }
    }
    library.SetRoot(previous_root);
}

}  // namespace
