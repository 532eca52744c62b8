/*
 * Checks the static calls of CSOA, which route a published key to the observers subscribed under
 * it, in the order they subscribed. The fixture lets a CSubjectCreator component fill the shared
 * registry before each test and resets that registry afterwards, since the listeners die with the
 * test. Both listeners append to one vector, so comparing it checks who was told, in what order
 * and with which key. The last test works on a single CSubject directly, without the registry.
 */
#include "app/subjects/CSOA.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CObserverArgs.h"
#include "app/subjects/CSubject.h"
#include "app/subjects/CSubjectCreator.h"
#include "app/subjects/IObserver.h"
#include "foundation/CTime.h"
#include "foundation/FoundationTestSupport.h"

namespace {

using foundationtest::LogCapture;

// Writes down every notification it hears: "<name>:<key>", or "<name>:none" without a record.
class Listener : public IObserver {
public:
    Listener(std::vector<std::string>& heard, std::string name)
        : heard_(heard), name_(std::move(name)) {}
    // A publish without a record arrives here as a null pointer, so obj is tested before each use.
    void UpdateObserver(CObserverArgs* obj) override {
        heard_.push_back(name_ + ":" + (obj ? std::to_string(obj->GetKey()) : "none"));
        if (obj) obj->IntVal += 1;  // later observers see the change
    }

private:
    // Held by reference, so the vector must outlive the listener.
    std::vector<std::string>& heard_;
    std::string name_;
};

// A record a publisher may pass with more in it.
class StatusArgs : public CObserverArgs {
public:
    // Differs from the reader's initial 0, so a failed cast cannot pass for a successful one.
    int Status = 7;
};

class Subjects : public testing::Test {
protected:
    void SetUp() override {
        // The frames run before the creator exists, so a time of zero seen afterwards comes from
        // the creator and not from a clock that never moved.
        world.Frames(3);
        world.world.CreateObject("SubjectCreator").AddComponent<CSubjectCreator>();
    }
    // Observers here live on the test's stack: none may stay subscribed past it.
    void TearDown() override { CSOA::Reset(); }

    foundationtest::ClockWorld world;
    // Must be declared before the listeners, which bind a reference to it when they are
    // constructed.
    std::vector<std::string> heard;
    Listener a{heard, "a"};
    Listener b{heard, "b"};
};

TEST_F(Subjects, CreatorFillsTheRegistryZeroesTheClockAndSurvivesSceneLoads) {
    EXPECT_EQ(CTime::GetInstance().GetTime(), 0.0f);
    // Samples both ends of the registry, 1 and 256, and keys on either side of 128, where the
    // range named by CSubjectKeys ends.
    for (int key : {1, 6, 7, 128, 200, 256}) {
        SCOPED_TRACE(key);
        auto* subject = dynamic_cast<CSubject*>(CSOA::GetInstance().Container.GetSubject(key));
        ASSERT_NE(subject, nullptr);
        EXPECT_EQ(subject->GetKey(), key);
    }
    EXPECT_EQ(CSOA::GetInstance().Container.Subjects.size(), 256u);
    platform::Ref<platform::SceneObject> creator = world.world.Find("SubjectCreator");
    // The scene loaded is empty, and the load is carried out in the next frame. The Ref would turn
    // false if the load destroyed the creator.
    world.world.RequestSceneLoad([](platform::World&) {});
    world.Frames(1);
    EXPECT_TRUE(creator);
}

TEST_F(Subjects, KeyRangeNamesFewerKeysThanTheRegistryHolds) {
    const CSubjectKeys keys;
    EXPECT_EQ(keys.GetStartKey(), 1);
    EXPECT_EQ(keys.GetEndKey(), 128);
    // Keys 200 and 256 lie past the end key of 128 but have subjects, so they deliver like the
    // lower ones.
    CSOA::Subscribe(200, &a, true);
    CSOA::Subscribe(256, &a, true);
    CSOA::Publish(200);
    CSOA::Publish(256);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:none", "a:none"}));
    EXPECT_EQ(CGameSubjects::GameStarted, 1);
    EXPECT_EQ(CGameSubjects::RemoteConfigDataLoaded, 6);
}

TEST_F(Subjects, PublishHandsOneRecordToEveryObserverInOrder) {
    // b goes first so that the expected order can only come from subscribing, not from names or
    // addresses.
    CSOA::Subscribe(CGameSubjects::AdsStatus, &b, true);
    CSOA::Subscribe(CGameSubjects::AdsStatus, &a, false);
    CSOA::Subscribe(CGameSubjects::GameEnded, &a, false);
    CObserverArgs args;
    args.Key = 99;  // the subject stamps its own key
    CSOA::Publish(CGameSubjects::AdsStatus, args);
    EXPECT_EQ(heard, (std::vector<std::string>{"b:3", "a:3"}));
    // Each of the two listeners adds 1 to the same record: 0 + 1 + 1 = 2. Separate copies would
    // leave the caller's record at 0.
    EXPECT_EQ(args.IntVal, 2);
    heard.clear();
    CSOA::Publish(CGameSubjects::GameStarted, args);  // nobody listens
    EXPECT_TRUE(heard.empty());
    // The key is stamped even when no observer is called: it was 3 from the publish before and is
    // now 1.
    EXPECT_EQ(args.Key, 1);
    CSOA::Publish(CGameSubjects::AdsStatus);  // no record at all
    EXPECT_EQ(heard, (std::vector<std::string>{"b:none", "a:none"}));
}

TEST_F(Subjects, DerivedRecordIsRecognisedByItsType) {
    struct Reader : IObserver {
        int status = 0;
        void UpdateObserver(CObserverArgs* obj) override {
            // The cast needs the full object behind the base pointer. Had the publish copied only
            // the CObserverArgs part, it would give null and status would stay 0.
            if (auto* s = dynamic_cast<StatusArgs*>(obj)) status = s->Status;
        }
    } reader;
    CSOA::Subscribe(CGameSubjects::AdsStatus, &reader, true);
    StatusArgs args;
    CSOA::Publish(CGameSubjects::AdsStatus, args);
    EXPECT_EQ(reader.status, 7);
}

TEST_F(Subjects, SecondSubscriptionIsReportedAndIgnored) {
    LogCapture log;
    CSOA::Subscribe(CGameSubjects::GameStarted, &a, false);
    // The flag differs from the first call's on purpose: had it replaced the first, the scene
    // sweep below would drop a and heard would stay at 1.
    CSOA::Subscribe(CGameSubjects::GameStarted, &a, true);
    EXPECT_EQ(log.Count("Already Added Observer"), 1);
    CSOA::Publish(CGameSubjects::GameStarted);
    EXPECT_EQ(heard.size(), 1u);
    // The first subscription's flag stays: it is kept across scenes.
    CSOA::OnSceneDestroyed();
    CSOA::Publish(CGameSubjects::GameStarted);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Subjects, SceneDestroyedDropsOnlySceneBoundObservers) {
    // The third argument marks the observer as bound to the scene. Each listener gets one
    // subscription shared with the other and one of its own, so the sweep is checked on mixed and
    // unmixed subjects.
    CSOA::Subscribe(CGameSubjects::AdsStatus, &a, true);
    CSOA::Subscribe(CGameSubjects::AdsStatus, &b, false);
    CSOA::Subscribe(CGameSubjects::ResetAllNonvolatileData, &a, true);
    CSOA::Subscribe(CGameSubjects::RemoteConfigDataLoaded, &b, false);
    CSOA::OnSceneDestroyed();
    for (int key : {CGameSubjects::AdsStatus, CGameSubjects::ResetAllNonvolatileData,
                    CGameSubjects::RemoteConfigDataLoaded}) {
        CSOA::Publish(key);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"b:none", "b:none"}));
}

TEST_F(Subjects, UnsubscribeRemovesOnlyThatObserver) {
    CSOA::Subscribe(CGameSubjects::GameStarted, &a, false);
    CSOA::Subscribe(CGameSubjects::GameStarted, &b, false);
    CSOA::Unsubscribe(CGameSubjects::GameStarted, &a);
    CSOA::Unsubscribe(CGameSubjects::GameStarted, &a);  // no longer there: nothing happens
    // b listens to another key only, so this call has nothing to remove and must leave that other
    // subscription alone.
    CSOA::Unsubscribe(CGameSubjects::GamePreRunOnce, &b);
    CSOA::Publish(CGameSubjects::GameStarted);
    EXPECT_EQ(heard, (std::vector<std::string>{"b:none"}));
}

TEST_F(Subjects, UnknownKeyIsReportedAndDoesNothing) {
    LogCapture log;
    struct Case {
        const char* name;
        int key;
    };
    // With keys 1 to 256 registered, 0 and 257 are the nearest misses on each side.
    const Case cases[] = {{"zero", 0}, {"past the last", 257}, {"negative", -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        CSOA::Subscribe(c.key, &a, true);
        CSOA::Publish(c.key);
        CSOA::Unsubscribe(c.key, &a);
        // One line each from Subscribe, Publish and Unsubscribe makes 3.
        EXPECT_EQ(log.Count("No subject with key " + std::to_string(c.key)), 3);
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(Subjects, AddingUnderAnExistingKeyKeepsTheExistingSubject) {
    ISubject* existing = CSOA::GetInstance().Container.GetSubject(5);
    CSOA::Subscribe(5, &a, true);
    // The offered subject is dropped and the existing one returned, so the subscription made just
    // before still hears the publish below.
    EXPECT_EQ(CSOA::AddSubject(5, std::make_unique<CSubject>()), existing);
    auto* added = dynamic_cast<CSubject*>(CSOA::AddSubject(300, std::make_unique<CSubject>()));
    ASSERT_NE(added, nullptr);
    // Nobody called SetKey on the new subject, so the key was given to it by AddSubject.
    EXPECT_EQ(added->GetKey(), 300);
    CSOA::Publish(5);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Subjects, SecondCreatorStartsAfresh) {
    CSOA::Subscribe(CGameSubjects::GameStarted, &a, false);
    world.Frames(2);
    world.world.CreateObject("AnotherCreator").AddComponent<CSubjectCreator>();
    EXPECT_EQ(CTime::GetInstance().GetTime(), 0.0f);
    CSOA::Publish(CGameSubjects::GameStarted);
    EXPECT_TRUE(heard.empty());
    // The count is 256 again, not 512: the old subjects went, and a's subscription went with them.
    EXPECT_EQ(CSOA::GetInstance().Container.Subjects.size(), 256u);
}

TEST(Subject, RemoveAllObserversAndSceneSweepOnOneSubject) {
    std::vector<std::string> heard;
    Listener a(heard, "a");
    Listener b(heard, "b");
    CSubject subject;
    subject.SetKey(9);
    subject.Subscribe(&a, true);
    subject.Subscribe(&b, false);
    subject.UnsubscribeAllSceneDependentSubscribers();
    ASSERT_EQ(subject.Observers().size(), 1u);
    EXPECT_EQ(subject.Observers()[0].Observer, &b);
    subject.RemoveAllObservers();
    // With an observer left, this would write "b:none", since a null record is still delivered.
    subject.Notify(nullptr);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
