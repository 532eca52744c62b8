/*
 * Drives a preference store over a real JSON file and checks what is on disk after saves, failed
 * steps, damaged files and a killed process. Values set on a PrefStore stay in memory until Save
 * or EndOfFrame, then pass through FilePrefBackend to AtomicFile, whose steps a test can make fail
 * through a hook. Opening another store on the same path stands for a new launch, so what it
 * returns has to come from the file. Logged errors are gathered by a LogCapture, which has to
 * exist before the action whose errors are checked.
 */
#include "platform/storage/FilePrefBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#ifndef __EMSCRIPTEN__
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "StorageTestSupport.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PrefStore.h"

namespace platform {
namespace {

using storage_test::LogCapture;
using storage_test::ReadFile;
using storage_test::TempDir;
using storage_test::WriteFile;

// Gives each test its own temporary folder, so no preference file carries over from one test to
// the next.
class FilePrefs : public ::testing::Test {
protected:
    // The hook is process-wide and the tests install lambdas that capture their locals by
    // reference. Clearing it here covers a test that leaves early through a failed ASSERT, after
    // which the captured variables are gone.
    void TearDown() override { AtomicFile::SetFaultHookForTesting({}); }

    std::filesystem::path File() const { return dir / "prefs.json"; }

    // A store over the file, as a new launch of the game would open it.
    std::unique_ptr<PrefStore> Open(const std::filesystem::path& file) {
        auto owned = std::make_unique<FilePrefBackend>(file);
        backend = owned.get();
        return std::make_unique<PrefStore>(std::move(owned));
    }
    std::unique_ptr<PrefStore> Open() { return Open(File()); }

    TempDir dir;
    // Not owned: it belongs to the store opened last and is valid only while that store lives. A
    // later Open redirects it, even one made for a temporary, so read from it before opening
    // again.
    FilePrefBackend* backend = nullptr;
};

// Compares the bytes because == would accept 0.0f for -0.0f, and losing the sign is one of the
// errors looked for.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(FilePrefs, ValuesSurviveReopenExactly) {
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The last string is given its length of 10 (three letters, the NUL, six letters); without it
    // the string would end at "nul".
    const std::string strings[] = {"", "plain", "quote \" and \\ and\nnewline", "ü€𝄞",
                                   std::string("nul\0inside", 10)};
    {
        auto store = Open();
        store->SetInt("IntMin", std::numeric_limits<int>::min());
        store->SetInt("IntMax", std::numeric_limits<int>::max());
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            store->SetFloat("F" + std::to_string(i), floats[i]);
        }
        // Kept out of the array because NaN is checked with isnan, not bit by bit: it has to come
        // back as some NaN, not as the same pattern.
        store->SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
        for (std::size_t i = 0; i < std::size(strings); ++i) {
            store->SetString("S" + std::to_string(i), strings[i]);
        }
        store->SetString("key/with~odd \"chars\"", "x");
        ASSERT_TRUE(store->Save());
    }
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("IntMin"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("IntMax"), std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(floats[i]);
        // The default 99.0f is none of the stored values, so a key that was lost cannot pass as a
        // value read back.
        EXPECT_TRUE(SameBits(store->GetFloat("F" + std::to_string(i), 99.0f), floats[i]));
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("NaN")));
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(store->GetString("S" + std::to_string(i)), strings[i]);
    }
    EXPECT_EQ(store->GetString("key/with~odd \"chars\""), "x");
    EXPECT_TRUE(log.Errors().empty());

    // The file says what each value is, so a person can read and fix it.
    const auto json = nlohmann::json::parse(ReadFile(File()));
    EXPECT_EQ(json["version"], 1);
    EXPECT_EQ(json["values"]["IntMax"]["type"], "int");
    EXPECT_EQ(json["values"]["F0"]["type"], "float");
    EXPECT_EQ(json["values"]["S1"], (nlohmann::json{{"type", "string"}, {"value", "plain"}}));
}

TEST_F(FilePrefs, WritesTheFileAtMostOncePerFrame) {
    auto store = Open();
    // Fifty changes within one frame touch no file at all. The first EndOfFrame writes the final
    // value, and the second finds nothing changed and leaves the count at 1.
    for (int i = 0; i < 50; ++i) store->SetInt("Coins", i);
    EXPECT_FALSE(std::filesystem::exists(File()));
    store->EndOfFrame();
    store->EndOfFrame();
    EXPECT_EQ(backend->WriteCount(), 1);
    store->SetInt("Coins", 100);
    store->EndOfFrame();
    EXPECT_EQ(backend->WriteCount(), 2);
    // This Open redirects the backend pointer to a store that ends with the statement, so it has
    // to come after the last WriteCount check.
    EXPECT_EQ(Open()->GetInt("Coins"), 100);
}

TEST_F(FilePrefs, KillBeforeTheRenameLosesNothingWrittenBefore) {
    {
        auto store = Open();
        store->SetInt("Coins", 10);
        ASSERT_TRUE(store->Save());
    }
    // A kill while the next save was writing leaves a half-written temporary beside the file.
    WriteFile(AtomicFile::TempPathFor(File()), R"({"format": "carryon-prefs", "vers)");
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("Coins"), 10);
    EXPECT_TRUE(log.Errors().empty());
    store->SetInt("Coins", 11);
    ASSERT_TRUE(store->Save()) << "a stale temporary does not block later saves";
    EXPECT_EQ(Open()->GetInt("Coins"), 11);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(File())));
}

TEST_F(FilePrefs, AFailedStepLeavesTheOldFileWhole) {
    struct Case {
        AtomicFile::Step step;
        int coins_on_disk;  // after the failed save
    };
    // Steps in the order a save takes them. The old file stays in place until the rename, so a
    // failure up to and including Rename leaves 1 on disk, and only a failure after it shows the
    // new 2.
    const Case cases[] = {
        {AtomicFile::Step::Open, 1},
        {AtomicFile::Step::Write, 1},
        {AtomicFile::Step::Sync, 1},
        {AtomicFile::Step::Close, 1},
        {AtomicFile::Step::Rename, 1},
        // The rename has happened; only its durability is in doubt, so it is retried.
        {AtomicFile::Step::SyncFolder, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AtomicFile::StepName(c.step));
        {
            // Puts the file back to 1 each time round, since the previous case ended with 2 on
            // disk.
            auto first = Open();
            first->SetInt("Coins", 1);
            ASSERT_TRUE(first->Save());
        }
        auto store = Open();
        LogCapture log;
        // The hook's result is the errno the step should fail with, and 0 lets the step run. Only
        // the step under test fails, so the ones before it really happen.
        AtomicFile::SetFaultHookForTesting(
            [&](AtomicFile::Step step) { return step == c.step ? EIO : 0; });
        store->SetInt("Coins", 2);
        store->EndOfFrame();
        AtomicFile::SetFaultHookForTesting({});

        // Stays dirty for SyncFolder too, although the new value can already be read from the
        // file: a save counts only when its last step has succeeded.
        EXPECT_TRUE(store->IsDirty());
        ASSERT_EQ(log.Errors().size(), 1u);
        const std::string& error = log.Errors()[0];
        EXPECT_NE(error.find(File().string()), std::string::npos) << error;
        EXPECT_NE(error.find(AtomicFile::StepName(c.step)), std::string::npos) << error;
        EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
        // A step that fails while the process lives must clean up its temporary, unlike a kill,
        // which can leave one behind.
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(File())));
        EXPECT_EQ(Open()->GetInt("Coins"), c.coins_on_disk);

        // The hook is gone and no value was set again, so the write happens only because the store
        // stayed dirty.
        store->EndOfFrame();
        EXPECT_FALSE(store->IsDirty()) << "the next frame retries";
        EXPECT_EQ(Open()->GetInt("Coins"), 2);
    }
}

// Pastes the text in unchecked, which lets an entry go beyond one value. The "a key twice" row
// closes the first object itself and adds a second "A", so the result holds two equal keys in
// "values".
std::string WithValueA(const std::string& entry) {
    return R"({"format": "carryon-prefs", "version": 1, "values": {"A": )" + entry + "}}";
}

TEST_F(FilePrefs, CorruptFileIsSetAsideAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::string content;
        const char* problem;  // part of the error line
    };
    // Rows go from text that does not parse, through a wrong header, to single wrong values.
    // Problems found after parsing are reported with the path to the spot, such as
    // "/values/A/type". The number rows are valid JSON that does not fit the type: 3000000000 is
    // above the int limit of 2147483647, and 1e300 is far above the largest float, about 3.4e38.
    const Case cases[] = {
        {"truncated JSON", R"({"format": "carryon-prefs", "version": 1, "val)", "not valid JSON"},
        {"empty file", "", "not valid JSON"},
        {"not an object", "[1, 2]", "/: expected an object"},
        {"another format", R"({"format": "other", "version": 1, "values": {}})", "/format"},
        {"newer version", R"({"format": "carryon-prefs", "version": 2, "values": {}})",
         "/version: version 2"},
        {"values not an object", R"({"format": "carryon-prefs", "version": 1, "values": 3})",
         "/values: expected an object"},
        {"unknown type", WithValueA(R"({"type": "bool", "value": 1})"),
         "/values/A/type: unknown type \"bool\""},
        {"int holding text", WithValueA(R"({"type": "int", "value": "3"})"),
         "/values/A/value: expected an integer"},
        {"int out of range", WithValueA(R"({"type": "int", "value": 3000000000})"),
         "/values/A/value: integer out of range"},
        {"float out of range", WithValueA(R"({"type": "float", "value": 1e300})"),
         "/values/A/value: number out of float range"},
        {"a key twice",
         WithValueA(R"({"type": "int", "value": 1}, "A": {"type": "int", "value": 2})"),
         "key written twice in one object"},
        {"one bad value spoils the file",
         R"({"format": "carryon-prefs", "version": 1, "values": {"Good": {"type": "int", )"
         R"("value": 1}, "Bad": {"type": "int"}}})",
         "/values/Bad/value: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder so that each case starts with no set-aside file and "corrupt-1" is
        // again the first free name.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        WriteFile(File(), c.content);

        LogCapture log;
        auto store = Open();
        // Nothing is taken from a damaged file, not even the valid "Good" entry of the last row.
        EXPECT_TRUE(store->Values().empty());
        ASSERT_EQ(log.Errors().size(), 1u);
        const std::string& error = log.Errors()[0];
        EXPECT_NE(error.find(File().string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;

        const std::filesystem::path aside = dir / "prefs.json.corrupt-1";
        EXPECT_EQ(backend->SetAsidePath(), aside);
        // The file is moved and not copied, so its old name is free and the save below creates a
        // fresh one.
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_EQ(ReadFile(aside), c.content);

        store->SetInt("Coins", 3);
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(ReadFile(aside), c.content) << "the set-aside file is kept as it was";
        EXPECT_EQ(Open()->GetInt("Coins"), 3);
    }
}

TEST_F(FilePrefs, TheFileListsEveryValueInKeyOrderReadablyAndReadsBack) {
    {
        auto store = Open();
        ASSERT_TRUE(store->Save());
    }
    EXPECT_EQ(ReadFile(File()), "");  // nothing changed, nothing written
    {
        auto store = Open();
        store->SetInt("Coins", 120);
        store->SetString("Name", "a\"b");
        store->SetFloat("Volume", 0.8f);
        store->SetFloat("Far", std::numeric_limits<float>::infinity());
        ASSERT_TRUE(store->Save());
    }
    // The exact text is pinned. Keys come out sorted although "Far" was set last. Infinity is
    // written as the string "inf" because JSON has no such number, and 0.8f appears as 0.8 and not
    // as its widened double value, 0.800000011920929.
    EXPECT_EQ(ReadFile(File()), R"({
  "format": "carryon-prefs",
  "version": 1,
  "values": {
    "Coins": {
      "type": "int",
      "value": 120
    },
    "Far": {
      "type": "float",
      "value": "inf"
    },
    "Name": {
      "type": "string",
      "value": "a\"b"
    },
    "Volume": {
      "type": "float",
      "value": 0.8
    }
  }
}
)");
    {
        auto store = Open();
        // Deleting counts as a change, so this save does write, and an empty store still gets a
        // complete file that can be opened again.
        store->DeleteAll();
        ASSERT_TRUE(store->Save());
    }
    EXPECT_EQ(ReadFile(File()),
              "{\n  \"format\": \"carryon-prefs\",\n  \"version\": 1,\n  \"values\": {}\n}\n");

    // A store of many keys (a save is written at the end of every frame that changed one).
    constexpr int Keys = 20000;
    {
        auto store = Open();
        for (int i = 0; i < Keys; ++i) store->SetInt("Key" + std::to_string(i), i);
        // Replaces an int by a string under the same key, so the number of keys stays 20000 and
        // the old entry must not survive beside the new one.
        store->SetString("Key7", "seven");
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    ASSERT_EQ(store->Values().size(), static_cast<std::size_t>(Keys));
    for (int i = 0; i < Keys; ++i) {
        if (i == 7) continue;
        ASSERT_EQ(store->GetInt("Key" + std::to_string(i), -1), i);
    }
    EXPECT_EQ(store->GetString("Key7"), "seven");
    const std::string text = ReadFile(File());
    std::size_t at = 0;
    for (const auto& [key, value] : store->Values()) {
        // Each search starts where the previous key was found, so a key written earlier than its
        // place in Values() is not found. The quote after the key keeps "Key1" from matching
        // "Key10", and the newline with four spaces ties the match to an entry's own line.
        at = text.find("\n    \"" + key + "\": {", at);
        ASSERT_NE(at, std::string::npos) << key << " missing or out of order";
    }
}

TEST_F(FilePrefs, ASecondCorruptFileDoesNotReplaceTheFirstSetAside) {
    LogCapture log;
    WriteFile(File(), "first");
    // Opening alone sets the bad file aside; the store returned is dropped at once. That frees the
    // name for the second bad file, which must then take the next number.
    Open();
    WriteFile(File(), "second");
    Open();
    EXPECT_EQ(ReadFile(dir / "prefs.json.corrupt-1"), "first");
    EXPECT_EQ(ReadFile(dir / "prefs.json.corrupt-2"), "second");
}

TEST_F(FilePrefs, UnwritableFolderReportsThePathAndKeepsValuesInMemory) {
    struct Case {
        const char* name;
        std::filesystem::path file;
        std::string reason;
        std::function<void()> repair;
    };
    const std::filesystem::path blocker = dir / "blocker";
    // The reasons differ because the system reports them differently: ENOENT when the parent
    // folder does not exist, ENOTDIR when a part of the path is a regular file. Each repair
    // removes just its own obstacle.
    const Case cases[] = {
        {"folder missing", dir / "missing" / "prefs.json", std::strerror(ENOENT),
         [&] { std::filesystem::create_directories(dir / "missing"); }},
        {"a file where the folder should be", blocker / "prefs.json", std::strerror(ENOTDIR),
         [&] {
             std::filesystem::remove(blocker);
             std::filesystem::create_directories(blocker);
         }},
    };
    WriteFile(blocker, "not a folder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto store = Open(c.file);
        store->SetInt("Coins", 7);
        store->EndOfFrame();
        store->EndOfFrame();

        EXPECT_EQ(store->GetInt("Coins"), 7);
        EXPECT_TRUE(store->IsDirty());
        // The capture began before Open, so this single line covers opening the store and both
        // failed frame ends.
        ASSERT_EQ(log.Errors().size(), 1u) << "a lasting failure is logged once";
        EXPECT_NE(log.Errors()[0].find(c.file.string()), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.reason), std::string::npos) << log.Errors()[0];

        c.repair();
        // No value is set after the repair. The write comes from the earlier change, which was
        // kept through the failed attempts.
        store->EndOfFrame();
        EXPECT_FALSE(store->IsDirty());
        EXPECT_EQ(Open(c.file)->GetInt("Coins"), 7);
    }
}

TEST_F(FilePrefs, AFileThatCannotBeReadIsLeftAlone) {
    // A folder in place of the file: it cannot be read, so it must not be replaced either.
    std::filesystem::create_directories(File());
    // A file inside keeps the folder from being empty, and its content shows later that nothing
    // was moved or deleted.
    WriteFile(File() / "inside", "keep");
    LogCapture log;
    auto store = Open();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(File().string()), std::string::npos);

    store->SetInt("Coins", 1);
    // Saving is refused because the store never learned what the path holds, and writing would
    // replace it. The value still works in memory.
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("Coins"), 1);
    EXPECT_EQ(ReadFile(File() / "inside"), "keep");
}

#ifndef __EMSCRIPTEN__
// A real kill: a child process saves once, then dies (SIGKILL) just before one step of its
// next save. Whatever the step, the file reads back whole, with the first save or the second.
TEST_F(FilePrefs, AProcessKilledDuringASaveLosesNothingItHadSaved) {
    using Step = AtomicFile::Step;
    struct Case {
        Step dies_before;
        int expected;
    };
    // The hook runs before its step, so dying before Rename still leaves the first save, while
    // dying before SyncFolder comes after the rename and leaves the second.
    const Case cases[] = {{Step::Open, 1},  {Step::Write, 1},  {Step::Sync, 1},
                          {Step::Close, 1}, {Step::Rename, 1}, {Step::SyncFolder, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(AtomicFile::StepName(c.dies_before));
        // Removes only the preference file. A temporary left by the child killed in the previous
        // round may remain, and the next child's first save has to cope with it.
        std::filesystem::remove(File());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = Open();
            // The 64 KiB of filler makes the file large, and its final digit marks which save it
            // came from.
            const std::string filler(64 * 1024, 'x');
            store->SetInt("Counter", 1);
            store->SetString("Filler", filler + "1");
            // The child leaves through _exit, which skips destructors, so it cannot delete the
            // temporary folder it shares with the parent or carry on with the test run. Codes 3
            // and 4 are normal exits, which fail the parent's WIFSIGNALED check: 3 for a failed
            // first save, 4 for a second save that was not killed.
            if (!store->Save()) _exit(3);
            AtomicFile::SetFaultHookForTesting([&](Step step) {
                // SIGKILL cannot be caught, so no cleanup code runs and the disk stays just as the
                // previous step left it.
                if (step == c.dies_before) raise(SIGKILL);
                return 0;
            });
            store->SetInt("Counter", 2);
            store->SetString("Filler", filler + "2");
            store->Save();
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to die inside its save";

        LogCapture log;
        auto store = Open();
        EXPECT_TRUE(log.Errors().empty()) << "the file must never be left corrupt";
        EXPECT_EQ(store->GetInt("Counter"), c.expected);
        // Cutting off the 65536 filler characters leaves the digit alone, "1" or "2". It has to
        // agree with Counter, since a mix would mean that parts of two saves ended up in one file.
        EXPECT_EQ(store->GetString("Filler").substr(64 * 1024), std::to_string(c.expected))
            << "both values come from the same save";
    }
}
#endif

}  // namespace
}  // namespace platform
