/*
 * Loads configuration values from a JSON file in a temporary content folder and checks when they
 * become readable. Fetch sets a start time and a delay, and Advance, given the current time,
 * completes the load once that moment is reached. Until then, and after a failed load, the getters
 * return the caller's fallback.
 */
#include "platform/sdk/remoteconfig/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using platform::LocalRemoteConfig;

// A content folder holding remote-config.json with `text` (none when null).
struct ValuesFolder {
    explicit ValuesFolder(const char* text) : library(folder.Path() / "content") {
        std::filesystem::create_directories(folder.Path() / "content");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it.
        if (text) std::ofstream(folder.Path() / "content" / "remote-config.json") << text;
    }
    // Must stay above the library: members are initialised in the order they are declared, and the
    // library is built from this folder's path.
    testsupport::TempFolder folder{"remoteconfig"};
    platform::ContentLibrary library;
};

TEST(LocalRemoteConfig, TheValuesArriveOnceAfterTheDelay) {
    // The text opens with a // line, which plain JSON doesn't allow, so the load also shows that
    // comments are accepted.
    ValuesFolder content(R"(// served values
        {"ExperimentName": "green-button", "CustomDimension1": 3, "Big": 99999999999})");
    LocalRemoteConfig config("remote-config", content.library);
    int calls = 0;
    // Due at 10 + 1.5 = 11.5. The steps below try 11.49, which must still wait, then 11.5 exactly,
    // then 20 to show that the callback isn't repeated.
    config.Fetch(10.0f, 1.5f, [&calls] { ++calls; });
    EXPECT_EQ(config.GetString("ExperimentName", "none"), "none");  // not before it arrives

    config.Advance(11.49f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(config.State(), LocalRemoteConfig::FetchState::Waiting);
    config.Advance(11.5f);
    config.Advance(20.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(config.State(), LocalRemoteConfig::FetchState::Loaded);
    EXPECT_EQ(config.GetString("ExperimentName", "none"), "green-button");
    EXPECT_EQ(config.GetInt("CustomDimension1", -1), 3);
    // Absent, of another type, or out of an int's range: the fallback.
    EXPECT_EQ(config.GetInt("CustomDimension2", -1), -1);
    EXPECT_EQ(config.GetInt("ExperimentName", -1), -1);
    // 99999999999 is above 2147483647, the largest 32-bit int, and must give the fallback, not a
    // truncated number.
    EXPECT_EQ(config.GetInt("Big", -1), -1);
    EXPECT_EQ(config.GetString("CustomDimension1", "x"), "x");
}

TEST(LocalRemoteConfig, AFileThatCannotBeReadIsReportedByNameAndNeverCallsBack) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* problem;
    };
    const Case cases[] = {
        {"missing", nullptr, "no such file"},
        {"broken", R"({"CustomDimension1": 3,)", "line 1"},
        {"not an object", "[1, 2, 3]", "must be a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValuesFolder content(c.text);
        // Set up before the config and the fetch, so an error from either is captured.
        testsupport::LogCapture log;
        LocalRemoteConfig config("remote-config", content.library);
        bool called = false;
        // With start and delay both zero the load is due at once, and a single Advance settles it.
        config.Fetch(0.0f, 0.0f, [&called] { called = true; });
        config.Advance(0.0f);
        EXPECT_FALSE(called);
        EXPECT_EQ(config.State(), LocalRemoteConfig::FetchState::Failed);
        // One error, no more; the assertion also guards the index used below.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("content/remote-config.json"), std::string::npos)
            << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.problem), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(config.GetInt("CustomDimension1", -1), -1);
    }
}

}  // namespace
