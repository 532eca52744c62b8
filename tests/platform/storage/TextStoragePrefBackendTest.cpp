/*
 * Runs a preference store over a fake text storage to check how its values are kept as one text
 * under one key, and what happens when that storage holds bad text, refuses writes or cannot be
 * read. The stored items live in a map outside the fake, so they outlast the store and a second
 * one can be opened on them. Failures are switched on by giving the fake an error text, and the
 * tests then look at the map, the store and the captured log.
 */
#include "platform/storage/TextStoragePrefBackend.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/storage/PrefJson.h"
#include "platform/storage/PrefStore.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

// An in-memory localStorage that can be switched to fail like a full or missing one.
struct FakeStorage : TextStorage {
    std::map<std::string, std::string>* items;
    // Null lets the call succeed; otherwise this is the error text it fails with.
    const char* set_failure = nullptr;
    const char* get_failure = nullptr;
    int sets = 0;

    explicit FakeStorage(std::map<std::string, std::string>& backing) : items(&backing) {}
    bool Get(const std::string& key, std::optional<std::string>& text,
             std::string& error) override {
        if (get_failure) return error = get_failure, false;
        auto found = items->find(key);
        // An absent key is a successful read without text, which keeps it apart from a storage
        // that cannot be read.
        text = found == items->end() ? std::nullopt : std::optional<std::string>(found->second);
        return true;
    }
    bool Set(const std::string& key, const std::string& text, std::string& error) override {
        ++sets;
        if (set_failure) return error = set_failure, false;
        (*items)[key] = text;
        return true;
    }
};

struct Fixture {
    std::map<std::string, std::string> items;
    FakeStorage* storage = nullptr;

    // Each call builds a new store on the same items and points `storage` at the newest fake. That
    // fake belongs to the returned store, so the pointer must not be used once the store is gone.
    std::unique_ptr<PrefStore> Open() {
        auto fake = std::make_unique<FakeStorage>(items);
        storage = fake.get();
        return std::make_unique<PrefStore>(
            std::make_unique<TextStoragePrefBackend>(std::move(fake)));
    }
};

TEST(TextStoragePrefBackend, ValuesSurviveAReopenUnderThePrefixedKey) {
    Fixture fixture;
    {
        // The inner block destroys the first store, so the values read below can only have come
        // from the map.
        auto prefs = fixture.Open();
        prefs->SetInt("TotalCoins", 130);
        prefs->SetString("Name", "x");
        EXPECT_TRUE(prefs->Save());
    }
    ASSERT_EQ(fixture.items.count("carryon:prefs"), 1u);
    auto reopened = fixture.Open();
    EXPECT_EQ(reopened->GetInt("TotalCoins"), 130);
    EXPECT_EQ(reopened->GetString("Name"), "x");
}

TEST(TextStoragePrefBackend, CorruptValueIsSetAsideAndTheGameStartsEmpty) {
    // One text is not JSON at all; the other parses, but its "values" is a number where a set of
    // values belongs.
    for (const char* bad : {"{not json", R"({"format":"carryon-prefs","version":1,"values":3})"}) {
        SCOPED_TRACE(bad);
        Fixture fixture;
        fixture.items["carryon:prefs"] = bad;
        // With the first name taken, the bad text has to go to corrupt-2 and leave the earlier
        // copy alone.
        fixture.items["carryon:prefs.corrupt-1"] = "an earlier one";
        testsupport::LogCapture log;
        auto prefs = fixture.Open();
        EXPECT_FALSE(prefs->HasKey("TotalCoins"));
        EXPECT_EQ(fixture.items["carryon:prefs.corrupt-2"], bad);
        EXPECT_EQ(fixture.items["carryon:prefs.corrupt-1"], "an earlier one");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "set aside as \"carryon:prefs.corrupt-2\""));
        prefs->SetInt("TotalCoins", 5);
        EXPECT_TRUE(prefs->Save());
        EXPECT_NE(fixture.items["carryon:prefs"], bad);
    }
}

TEST(TextStoragePrefBackend, FullQuotaIsReportedOnceAndValuesStayInMemory) {
    Fixture fixture;
    auto prefs = fixture.Open();
    fixture.storage->set_failure = "QuotaExceededError: the quota has been exceeded";
    testsupport::LogCapture log;
    // All three writes fail for the same reason, giving one log line, while memory moves on to the
    // last value, 2.
    for (int frame = 0; frame < 3; ++frame) {
        prefs->SetInt("TotalCoins", frame);
        prefs->EndOfFrame();
    }
    EXPECT_EQ(log.Count("QuotaExceededError"), 1);
    EXPECT_EQ(prefs->GetInt("TotalCoins"), 2);
    fixture.storage->set_failure = nullptr;
    prefs->EndOfFrame();
    EXPECT_NE(fixture.items["carryon:prefs"].find("\"TotalCoins\""), std::string::npos);
}

TEST(TextStoragePrefBackend, NoStorageAtAllStartsEmptyWithOneErrorLine) {
    Fixture fixture;
    // A good value is there on purpose: the store must come up empty because the read fails, not
    // because nothing was stored.
    fixture.items["carryon:prefs"] = PrefJson::Encode({{"TotalCoins", 7}});
    auto fake = std::make_unique<FakeStorage>(fixture.items);
    // The store reads at creation, so the failure must be set before it is built; Open would be
    // too late.
    fake->get_failure = "SecurityError: localStorage is not available";
    testsupport::LogCapture log;
    PrefStore prefs(std::make_unique<TextStoragePrefBackend>(std::move(fake)));
    EXPECT_FALSE(prefs.HasKey("TotalCoins"));
    EXPECT_EQ(log.Count("localStorage is not available"), 1);
}

}  // namespace
}  // namespace platform
