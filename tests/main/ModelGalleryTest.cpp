/*
 * Runs the model gallery headless, once with a content folder that has models and once after they
 * are taken away. Both tests judge the run by its exit code and by the text in the error stream;
 * the first also reads the log, so an error that does not change the exit code still fails it.
 */
#include "main/gallery/ModelGallery.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/host/ExitCode.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"

TEST(ModelGallery, ShowsEveryModelOfTheContentPageByPageThenEndsWhenHeadless) {
    scenario::ContentCopy content;
    const std::vector<std::string> models = ModelGallery::ModelNames(content.Content());
    ASSERT_GE(models.size(), 5u) << "more than one page";
    EXPECT_TRUE(std::is_sorted(models.begin(), models.end()));
    EXPECT_EQ(std::count(models.begin(), models.end(), "palettes"), 0) << "palettes are no model";

    CommandLineOptions options;
    options.Headless = true;
    options.Gallery = true;
    options.ContentDir = content.Content();
    std::ostringstream errors;
    testsupport::LogCapture log;
    EXPECT_EQ(ModelGallery::Run(options, errors), platform::ExitCode::Ok) << errors.str();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST(ModelGallery, AContentFolderWithoutModelsFailsAtStartUp) {
    scenario::ContentCopy content;
    // The rest of the content stays in place, so the missing models alone have to turn the result
    // into a failure.
    std::filesystem::remove_all(content.Content() / "models");
    CommandLineOptions options;
    options.Headless = true;
    options.Gallery = true;
    options.ContentDir = content.Content();
    std::ostringstream errors;
    EXPECT_EQ(ModelGallery::Run(options, errors), platform::ExitCode::Failure);
    EXPECT_NE(errors.str().find("no model in "), std::string::npos) << errors.str();
}
