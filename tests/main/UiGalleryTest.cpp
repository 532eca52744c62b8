/*
 * Takes the UI gallery through its pages frame by frame, runs it as the headless command, and
 * builds the page of kit slots alone with a template present, missing or broken. Pages are judged
 * by the texts found below their objects and by the errors logged meanwhile. The first test drives
 * Start, the frames and Stop itself, because it has to look at the gallery between frames.
 */
#include "main/gallery/UiGallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "main/Application.h"
#include "platform/core/TimeSource.h"
#include "platform/host/ExitCode.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/ui/Text.h"
#include "scenarios/GameSession.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

namespace {

CommandLineOptions HeadlessGallery(const scenario::ContentCopy& content) {
    CommandLineOptions options;
    options.Headless = true;
    options.UiGallery = true;
    options.ContentDir = content.Content();
    return options;
}

// The texts of every object below `root`.
std::vector<std::string> TextsBelow(const platform::SceneObject& root) {
    std::vector<std::string> texts;
    for (const platform::Text* text : root.GetComponentsInChildren<platform::Text>(true)) {
        texts.push_back(text->GetText());
    }
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(UiGallery, ShowsEveryPageInTurnWithItsTitleThenEndsWhenHeadless) {
    scenario::ContentCopy content;
    UiGallery gallery(HeadlessGallery(content));
    ASSERT_GE(gallery.PageCount(), 5);
    platform::World world(testsupport::FixedFrames(1.0 / 60.0));
    testsupport::LogCapture log;
    std::string error;
    ASSERT_TRUE(gallery.Start(world, error)) << error;

    std::vector<int> shown;
    int frames = 0;
    // The limit is 3600 frames, one minute at 60 frames a second, so a gallery that never asks to
    // quit fails the checks below and does not hang the test.
    while (!world.QuitRequested() && frames < 60 * 60) {
        world.Frame();
        ++frames;
        // A page is noted only when it changes: frames showing 0, 0, 1, 1, 2 give 0, 1, 2. Going
        // back to an earlier page would add a further entry and break the comparison with the full
        // list. The title is looked for in the very frame in which the page number changes.
        if (shown.empty() || shown.back() != gallery.ShownPage()) {
            shown.push_back(gallery.ShownPage());
            const std::vector<std::string> texts = TextsBelow(*world.Find("Canvas"));
            EXPECT_TRUE(Holds(texts, gallery.PageAt(gallery.ShownPage()).Title))
                << "page " << gallery.ShownPage();
        }
    }
    std::vector<int> every_page(static_cast<std::size_t>(gallery.PageCount()));
    for (int page = 0; page < gallery.PageCount(); ++page) every_page[page] = page;
    EXPECT_EQ(shown, every_page) << "each page once, in order";
    EXPECT_TRUE(world.QuitRequested()) << "the run ends after the last page";
    // The tolerance of 0.05 seconds is three frames at this rate.
    EXPECT_NEAR(frames / 60.0, gallery.PassSeconds(), 0.05);
    // The log is read only after the gallery has stopped and its objects are gone, so errors
    // during the teardown count as well.
    gallery.Stop(world);
    world.DestroyAllNow();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST(UiGallery, TheHeadlessCommandRunsThePagesAndExitsCleanly) {
    scenario::ContentCopy content;
    std::ostringstream errors;
    testsupport::LogCapture log;
    EXPECT_EQ(UiGallery::Run(HeadlessGallery(content), errors), platform::ExitCode::Ok)
        << errors.str();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The staged progress and the star rating come from another part of the UI kit: their slots
// show the templates once they exist and say so while they do not.
TEST(UiGallery, TheKitSlotsShowTheTemplatesThatExistAndSayWhichDoNot) {
    struct Case {
        const char* name;
        const char* stages_file;  // null: no such template (the game's is taken away)
        const char* stages_caption;
        bool stages_built;
    };
    const Case cases[] = {
        {"not there yet", nullptr, "UiKitStages: not built yet", false},
        {"there", R"({"name": "UiKitStages", "components": {"RectTransform": {}}})", nullptr, true},
        {"broken", R"({"name": "UiKitStages", "components": {"NoSuchWidget": {}}})",
         "UiKitStages: could not be built", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenario::ContentCopy content;
        if (c.stages_file) {
            content.Write("templates/UiKitStages.json", c.stages_file);
        } else {
            std::filesystem::remove(content.Content() / "templates" / "UiKitStages.json");
        }
        // The page is built without Start or Run, so the test sets the content root and registers
        // the names itself before anything is built. This is done for each case, as every case has
        // a content copy of its own that goes away with it.
        platform::ContentLibrary::Default().SetRoot(content.Content());
        Application::RegisterContentNames();
        platform::World world;
        testsupport::LogCapture log;
        platform::SceneObject& page = world.CreateObject("Page");
        UiGalleryPages::KitSlots(world, page);

        const platform::SceneObject* slot = page.FindChild("UiKitStages");
        ASSERT_NE(slot, nullptr);
        // The slot and the template's root object have the same name: the outer one is there in
        // every case, the inner one only when the template was built.
        EXPECT_EQ(slot->FindChild("UiKitStages") != nullptr, c.stages_built);
        const std::vector<std::string> texts = TextsBelow(*slot);
        if (c.stages_caption) {
            EXPECT_TRUE(Holds(texts, c.stages_caption));
        }
        // A missing template is an expected state and logs nothing. Only the third case, with a
        // file that does not build, must log an error.
        EXPECT_EQ(log.Errors().empty(), c.stages_file == nullptr || c.stages_built)
            << "a broken template says why";
        // The star slot is checked in every case, so trouble with the first template must not keep
        // the second from being built.
        const platform::SceneObject* stars = page.FindChild("UiKitStars");
        ASSERT_NE(stars, nullptr);
        EXPECT_NE(stars->FindChild("UiKitStars"), nullptr) << "the game's own star rating";
        world.DestroyAllNow();
    }
}

}  // namespace
