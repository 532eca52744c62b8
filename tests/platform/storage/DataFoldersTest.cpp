/*
 * Checks how relative names become paths inside a chosen folder, how a default data folder is
 * derived from the environment, and how folders are created or searched for on disk. Resolving
 * works on absolute paths that need not exist, while creation and search use real folders below a
 * TempDir. Failures are judged by the bool result plus fragments of the error text, so wording
 * such as "NUL" or "--data-dir" is pinned here and changes with these tests. The last test goes
 * through the process-wide current object instead of a local one.
 */
#include "platform/storage/DataFolders.h"

#include <gtest/gtest.h>

#include <map>

#include "StorageTestSupport.h"

namespace platform {
namespace {

using storage_test::TempDir;
using storage_test::WriteFile;

TEST(DataFolders, ResolveAcceptsOnlyPathsThatStayInside) {
    DataFolders folders;
    folders.SetContentFolder("/game/content");
    struct Case {
        const char* relative;
        const char* resolved;  // null when rejected
        // Fragment the error must contain, null on accepted rows. Rows that quote the whole input
        // also pin that the message repeats it.
        const char* problem;
    };
    const Case cases[] = {
        {"scenes/level1.json", "/game/content/scenes/level1.json", nullptr},
        {"./scenes//level1.json", "/game/content/scenes/level1.json", nullptr},
        {"", nullptr, "empty path"},
        {"/etc/passwd", nullptr, "\"/etc/passwd\" is absolute"},
        {"..", nullptr, "\"..\" contains \"..\""},
        {"../prefs.json", nullptr, "\"../prefs.json\" contains \"..\""},
        {"scenes/../../secret", nullptr, "contains \"..\""},
        // Even a ".." that would come back inside is refused: no arithmetic on outside input.
        {"scenes/../scenes/a.json", nullptr, "contains \"..\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        std::filesystem::path path;
        std::string error;
        const bool ok = folders.Resolve(c.relative, path, error);
        if (c.resolved) {
            EXPECT_TRUE(ok) << error;
            EXPECT_EQ(path, c.resolved);
        } else {
            EXPECT_FALSE(ok);
            // The message has to say which of the two folders refused the name, besides the reason
            // checked on the next line.
            EXPECT_NE(error.find("content folder"), std::string::npos) << error;
            EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        }
    }
    std::string nul_error;
    std::filesystem::path ignored;
    // The explicit length 3 keeps the NUL and the "b" in the view. Built from the bare literal,
    // the view would stop at the NUL and hold only "a", a valid name.
    EXPECT_FALSE(folders.Resolve(std::string_view("a\0b", 3), ignored, nul_error));
    EXPECT_NE(nul_error.find("NUL"), std::string::npos);
}

TEST(DataFolders, ResolveNeedsAChosenFolder) {
    DataFolders folders;
    std::filesystem::path path;
    std::string error;
    EXPECT_FALSE(folders.Resolve("a.json", path, error));
    EXPECT_NE(error.find("no content folder chosen"), std::string::npos) << error;
    // The two folders are chosen independently and each has its own message, so a caller can tell
    // which one was not set.
    EXPECT_FALSE(folders.ResolveData("prefs.json", path, error));
    EXPECT_NE(error.find("no data folder chosen"), std::string::npos) << error;

    folders.SetDataFolder("/home/ada/.local/share/carryon");
    // The data folder follows the same ".." rule as the content folder. Setting it is enough for
    // ResolveData to work; the content folder is still unset here.
    EXPECT_FALSE(folders.ResolveData("../.bashrc", path, error));
    ASSERT_TRUE(folders.ResolveData("prefs.json", path, error));
    EXPECT_EQ(path, "/home/ada/.local/share/carryon/prefs.json");
}

TEST(DataFolders, DefaultDataFolderFollowsXdg) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        const char* expected;  // null when there is none
    };
    // Rows run from the preferred source to none. XDG_DATA_HOME counts only when it is an absolute
    // path: "data" and "" both fall through to HOME, which then gets ".local/share" added. HOME
    // must be absolute too, so "relative" leaves nothing to use.
    const Case cases[] = {
        {"XDG_DATA_HOME wins",
         {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/ada"}},
         "/x/data/carryon"},
        {"HOME without XDG", {{"HOME", "/home/ada"}}, "/home/ada/.local/share/carryon"},
        {"relative XDG is ignored",
         {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ada"}},
         "/home/ada/.local/share/carryon"},
        {"empty XDG is ignored",
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ada"}},
         "/home/ada/.local/share/carryon"},
        {"nothing usable", {{"HOME", "relative"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands in for getenv, with null for an unset name, which differs from a variable set to
        // "". The pointer returned refers into the row's map, so it stays valid for the whole
        // call. Passing the lookup in keeps the test independent of the real environment.
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::filesystem::path folder;
        std::string error;
        const bool ok = DataFolders::DefaultDataFolder(env, folder, error);
        if (c.expected) {
            EXPECT_TRUE(ok) << error;
            EXPECT_EQ(folder, c.expected);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
        }
    }
}

TEST(DataFolders, EnsureDataFolderCreatesItOrSaysWhyNot) {
    TempDir dir;
    DataFolders folders;
    std::string error;
    // With no folder set there is nothing to create, and the error points to the option that would
    // choose one.
    EXPECT_FALSE(folders.EnsureDataFolder(error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;

    // None of the three levels exists yet, so missing parents have to be created as well.
    folders.SetDataFolder(dir / "a" / "b" / "carryon");
    ASSERT_TRUE(folders.EnsureDataFolder(error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b" / "carryon"));
    EXPECT_TRUE(folders.EnsureDataFolder(error)) << "an existing folder is fine";

    // A regular file blocks creation in two ways: first it sits at the folder's own path, then it
    // is the parent of the folder wanted. Both errors must name the full path asked for, not just
    // the part that is in the way.
    WriteFile(dir / "file", "x");
    folders.SetDataFolder(dir / "file");
    EXPECT_FALSE(folders.EnsureDataFolder(error));
    EXPECT_NE(error.find((dir / "file").string()), std::string::npos) << error;
    folders.SetDataFolder(dir / "file" / "below");
    EXPECT_FALSE(folders.EnsureDataFolder(error));
    EXPECT_NE(error.find((dir / "file" / "below").string()), std::string::npos) << error;
}

TEST(DataFolders, ContentFolderIsExplicitOrFoundNearTheExecutable) {
    TempDir dir;
    // Neither the executable nor its folder is created at this point; the search starts from the
    // path alone.
    const std::filesystem::path exe = dir / "build" / "carryon";
    const std::filesystem::path source = dir / "checkout" / "content";
    std::string error;
    {
        SCOPED_TRACE("nothing there: the error lists every place looked at");
        DataFolders folders;
        EXPECT_FALSE(folders.FindContentFolder(exe, source, error));
        for (const auto& place : {dir / "build" / "content", dir / "content",
                                  dir / "share" / "carryon" / "content", source}) {
            EXPECT_NE(error.find(place.string()), std::string::npos) << error;
        }
    }
    // From here each block adds a folder that ranks higher while the lower ones stay in place.
    // That makes each result a test of precedence, and it makes the order of the blocks matter.
    std::filesystem::create_directories(source);
    {
        SCOPED_TRACE("the source tree when nothing is near the executable");
        DataFolders folders;
        ASSERT_TRUE(folders.FindContentFolder(exe, source, error)) << error;
        EXPECT_EQ(folders.ContentFolder(), source);
    }
    std::filesystem::create_directories(dir / "content");
    {
        SCOPED_TRACE("one level above the executable beats the source tree");
        DataFolders folders;
        ASSERT_TRUE(folders.FindContentFolder(exe, source, error)) << error;
        EXPECT_EQ(folders.ContentFolder(), dir / "content");
    }
    std::filesystem::create_directories(dir / "build" / "content");
    {
        SCOPED_TRACE("beside the executable comes first");
        DataFolders folders;
        ASSERT_TRUE(folders.FindContentFolder(exe, source, error)) << error;
        EXPECT_EQ(folders.ContentFolder(), dir / "build" / "content");
    }
    {
        SCOPED_TRACE("an explicit folder is never replaced by a found one");
        DataFolders folders;
        folders.SetContentFolder(dir / "mine");
        // Folders that would be found exist by now, yet a chosen folder that is missing is an
        // error and not a reason to search. The choice is kept, so the same call succeeds once the
        // folder has been created.
        EXPECT_FALSE(folders.FindContentFolder(exe, source, error));
        EXPECT_NE(error.find((dir / "mine").string()), std::string::npos) << error;
        EXPECT_EQ(folders.ContentFolder(), dir / "mine");
        std::filesystem::create_directories(dir / "mine");
        EXPECT_TRUE(folders.FindContentFolder(exe, source, error)) << error;
        EXPECT_EQ(folders.ContentFolder(), dir / "mine");
    }
}

TEST(DataFolders, CurrentHasNoFoldersUntilTheHostSetsSome) {
    EXPECT_TRUE(Folders().DataFolder().empty());
    DataFolders mine;
    mine.SetDataFolder("/data");
    // The current object is held by pointer to a local, so it must be reset before this test
    // returns. Nothing in between can leave the test early. After the reset, Folders() is again
    // usable and has no data folder.
    DataFolders::SetCurrent(&mine);
    EXPECT_EQ(Folders().DataFolder(), "/data");
    DataFolders::SetCurrent(nullptr);
    EXPECT_TRUE(Folders().DataFolder().empty());
}

}  // namespace
}  // namespace platform
