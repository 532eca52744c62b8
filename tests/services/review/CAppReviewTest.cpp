/*
 * Checks that the review prompt passes one request to its implementor and then stays silent until
 * the saved data is reset. The memory of that request is the integer under AppRatedKey: 0 when
 * created at the first wake, 1 after a request, and 0 again when the reset subject is published.
 * The tests read it through an in-memory store that lives longer than the scenes, while a
 * recording implementor shows which requests got through.
 */
#include "services/review/CAppReview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "app/subjects/CSubject.h"
#include "platform/core/Input.h"
#include "platform/scene/World.h"
#include "platform/sdk/review/ReviewDialog.h"
#include "platform/storage/MemoryPrefBackend.h"
#include "platform/storage/PrefStore.h"
#include "services/review/CNativeAppReviewImplementor.h"
#include "support/LogCapture.h"

namespace {

using platform::KeyCode;

class RecordingReview : public platform::Component, public IAppReview {
public:
    void AskForReview() override { Asks.push_back("AskForReview"); }
    void AskForReviewNow() override { Asks.push_back("AskForReviewNow"); }
    std::vector<std::string> Asks;
};

// A valid component without the IAppReview interface, for the case where the prompt is given the
// wrong neighbour.
class NotAReview : public platform::Component {};

// A store in memory that outlives the scenes made after it, so a second scene is a relaunch.
struct Store {
    Store() : store(std::make_unique<platform::MemoryPrefBackend>()) {
        platform::PrefStore::SetCurrent(&store);
    }
    // The current store is held as a plain pointer to the member, so it is cleared before that
    // member is destroyed.
    ~Store() { platform::PrefStore::SetCurrent(nullptr); }
    bool Has() const { return store.HasKey(CAppReview::AppRatedKey); }
    int Rated() const { return store.GetInt(CAppReview::AppRatedKey); }
    platform::PrefStore store;
};

// The reset subject for the life of a scene; it outlives the scene's world.
struct ResetSubject {
    ResetSubject() {
        CSOA::Reset();
        CSOA::AddSubject(CGameSubjects::ResetAllNonvolatileData, std::make_unique<CSubject>());
    }
    ~ResetSubject() { CSOA::Reset(); }
};

// The prompt on "Review" with `Implementor` beside it (none for void), after its first frame.
template <class Implementor = RecordingReview>
struct ReviewScene {
    ReviewScene() {
        platform::SceneObject& object = world.CreateObject("Review");
        // Inactive until the implementor is in place, because the prompt looks at it when it wakes
        // and creates the key only if it is usable.
        object.SetActive(false);
        review = &object.AddComponent<CAppReview>();
        // For void this branch is not compiled at all; the prompt keeps its unset
        // AppReviewComponent and the scene's pointer stays null.
        if constexpr (!std::is_void_v<Implementor>) {
            implementor = &object.AddComponent<Implementor>();
            review->AppReviewComponent = implementor;
        }
        object.SetActive(true);
        world.Frame();
    }
    // The held keys go down before the main key, and all of them are seen in the same frame. The
    // second frame runs with everything released, so the next call starts from a clean keyboard.
    void Press(std::vector<KeyCode> held, KeyCode key) {
        for (KeyCode k : held) world.GetInput().FeedKey(k, true);
        world.GetInput().FeedKey(key, true);
        world.Frame();
        world.GetInput().FeedKey(key, false);
        for (KeyCode k : held) world.GetInput().FeedKey(k, false);
        world.Frame();
    }

    // Members are destroyed in reverse order, so the world, declared after this one, goes first
    // and the subjects are cleared afterwards.
    ResetSubject subject;
    platform::World world;
    CAppReview* review = nullptr;
    std::conditional_t<std::is_void_v<Implementor>, platform::Component, Implementor>* implementor =
        nullptr;
};

TEST(AppReview, TheFirstRequestReachesTheImplementorAndNoLaterOneDoes) {
    Store store;
    {
        ReviewScene<> scene;
        EXPECT_EQ(CAppReview::Instance.Get(), scene.review);
        ASSERT_TRUE(store.Has());  // created at first launch
        EXPECT_EQ(store.Rated(), 0);
        scene.review->AskForReviewNow();
        scene.review->AskForReviewNow();
        scene.review->AskForReview();
        // Of three requests only the first arrives, and it arrives as the method that was called:
        // AskForReviewNow is not turned into AskForReview.
        EXPECT_EQ(scene.implementor->Asks, std::vector<std::string>{"AskForReviewNow"});
        EXPECT_EQ(store.Rated(), 1);
    }
    // The first scene has ended, but the store still holds 1, and that alone must keep the new
    // prompt silent.
    ReviewScene<> relaunch;
    relaunch.review->AskForReview();
    EXPECT_TRUE(relaunch.implementor->Asks.empty());
    EXPECT_EQ(store.Rated(), 1);
}

TEST(AppReview, AResetOfAllSavedDataLetsTheReviewBeRequestedAgain) {
    Store store;
    ReviewScene<> scene;
    scene.review->AskForReviewNow();
    CSOA::Publish(CGameSubjects::ResetAllNonvolatileData);
    EXPECT_EQ(store.Rated(), 0);
    scene.review->AskForReview();
    EXPECT_EQ(scene.implementor->Asks,
              (std::vector<std::string>{"AskForReviewNow", "AskForReview"}));
    // The subscription goes with the scene.
    CSOA::OnSceneDestroyed();
    CSOA::Publish(CGameSubjects::ResetAllNonvolatileData);
    // The scene is still alive, yet the key keeps the 1 from the second request: the prompt no
    // longer hears the subject.
    EXPECT_EQ(store.Rated(), 1);
}

TEST(AppReview, LeftShiftOAndPAskForAReview) {
    Store store;
    ReviewScene<> scene;
    scene.Press({KeyCode::LeftShift}, KeyCode::P);  // O not held
    scene.Press({KeyCode::O}, KeyCode::P);          // Shift not held
    EXPECT_TRUE(scene.implementor->Asks.empty());
    scene.Press({KeyCode::LeftShift, KeyCode::O}, KeyCode::P);
    EXPECT_EQ(scene.implementor->Asks, std::vector<std::string>{"AskForReview"});
}

TEST(AppReview, WithoutAnImplementorNoKeyIsMadeAndNothingIsAsked) {
    {
        SCOPED_TRACE("none set");
        Store store;
        testsupport::LogCapture log;
        ReviewScene<void> scene;
        scene.review->AskForReviewNow();
        // With a usable implementor the key would exist after the first frame; here it must not,
        // even after a request.
        EXPECT_FALSE(store.Has());
        EXPECT_TRUE(log.Errors().empty());
    }
    {
        SCOPED_TRACE("one that is no review");
        Store store;
        testsupport::LogCapture log;
        ReviewScene<NotAReview> scene;
        scene.review->AskForReviewNow();
        EXPECT_FALSE(store.Has());
        // Leaving the implementor unset is allowed and logs nothing, but one of the wrong type is
        // reported once.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("does not implement IAppReview"), std::string::npos);
    }
}

TEST(AppReview, TheNativeImplementorHandsTheRequestToTheReviewDialog) {
    using platform::ReviewDialog;
    Store store;
    // The dialog counts its requests in static state, so it is reset here and again at the end for
    // the tests that follow.
    ReviewDialog::Reset();
    ReviewScene<CNativeAppReviewImplementor> scene;
    scene.review->AskForReviewNow();
    EXPECT_EQ(ReviewDialog::RequestCount(), 1);
    EXPECT_EQ(ReviewDialog::LastTiming(), ReviewDialog::Timing::Now);
    // Goes straight to the implementor, since the prompt has already spent its one request and
    // would drop this call.
    scene.implementor->AskForReview();
    EXPECT_EQ(ReviewDialog::LastTiming(), ReviewDialog::Timing::WhenConvenient);
    ReviewDialog::Reset();
}

}  // namespace
