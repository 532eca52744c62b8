/*
 * Checks a typed key-value store from the outside: what a read gives back, when a change counts as
 * one, and when the back-end is written. Most tests go through Fixture, whose store owns a memory
 * back-end, and compare what the store reports with the back-end's stored map and write count.
 * Values flow into the store at creation and back out at Save or EndOfFrame while the store is
 * dirty. The last test covers the process-wide current store, which it has to put back before it
 * ends.
 */
#include "platform/storage/PrefStore.h"

#include <gtest/gtest.h>

#include <memory>

#include "StorageTestSupport.h"
#include "platform/storage/MemoryPrefBackend.h"

namespace platform {
namespace {

using storage_test::LogCapture;

// A store over a memory back-end the test can still look at.
struct Fixture {
    Fixture() : Fixture(PrefValues{}) {}
    explicit Fixture(PrefValues stored) {
        auto owned = std::make_unique<MemoryPrefBackend>(std::move(stored));
        // The raw pointer has to be taken before the move, since afterwards the store is the
        // owner. It is good only as long as the store lives.
        backend = owned.get();
        store = std::make_unique<PrefStore>(std::move(owned));
    }
    MemoryPrefBackend* backend = nullptr;
    std::unique_ptr<PrefStore> store;
};

TEST(PrefStore, ReadsEachTypeOnlyAsTheTypeItWasSetWith) {
    PrefStore store;
    store.SetInt("Coins", 3);
    store.SetFloat("Volume", 0.25f);
    store.SetString("Name", "Ada");

    EXPECT_EQ(store.GetInt("Coins"), 3);
    EXPECT_EQ(store.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(store.GetString("Name"), "Ada");

    // The wrong type reads as the default, like an absent key.
    EXPECT_EQ(store.GetFloat("Coins", 7.5f), 7.5f);
    // An Int is not turned into text: "Coins" holds 3, yet the read gives "none", not "3".
    EXPECT_EQ(store.GetString("Coins", "none"), "none");
    EXPECT_EQ(store.GetInt("Volume", -1), -1);
    EXPECT_EQ(store.GetInt("Name"), 0);
    EXPECT_EQ(store.TypeOf("Coins"), PrefType::Int);
    EXPECT_EQ(store.TypeOf("Volume"), PrefType::Float);
    EXPECT_EQ(store.TypeOf("Name"), PrefType::String);

    // Absent keys: 0, 0.0, the empty text, or the given default.
    EXPECT_FALSE(store.HasKey("Missing"));
    EXPECT_EQ(store.TypeOf("Missing"), std::nullopt);
    EXPECT_EQ(store.GetInt("Missing"), 0);
    EXPECT_EQ(store.GetFloat("Missing"), 0.0f);
    EXPECT_EQ(store.GetString("Missing"), "");
    EXPECT_EQ(store.GetInt("Missing", 42), 42);

    // Setting with another type replaces the value and its type.
    store.SetString("Coins", "many");
    EXPECT_EQ(store.GetInt("Coins", -1), -1);
    EXPECT_EQ(store.GetString("Coins"), "many");
}

TEST(PrefStore, DeletesOneKeyOrAll) {
    Fixture f;
    f.store->SetInt("A", 1);
    f.store->SetInt("B", 2);
    // Saving clears the dirty flag, so the checks below see only what the deletes do to it.
    f.store->Save();

    f.store->DeleteKey("Absent");
    EXPECT_FALSE(f.store->IsDirty()) << "deleting an absent key changes nothing";
    f.store->DeleteKey("A");
    EXPECT_FALSE(f.store->HasKey("A"));
    EXPECT_TRUE(f.store->HasKey("B"));
    EXPECT_TRUE(f.store->IsDirty());

    f.store->DeleteAll();
    EXPECT_FALSE(f.store->HasKey("B"));
    // Emptying the store is a change like any other: the frame's end writes the empty set over the
    // A and B saved earlier.
    f.store->EndOfFrame();
    EXPECT_TRUE(f.backend->Stored.empty());
}

TEST(PrefStore, WritesAtMostOncePerFrameAndOnlyAfterAChange) {
    Fixture f;
    // Eleven changes in one frame end in a single write, which carries the last value, 9.
    for (int i = 0; i < 10; ++i) f.store->SetInt("Coins", i);
    f.store->SetFloat("Volume", 0.5f);
    EXPECT_EQ(f.backend->StoreCount, 0) << "nothing is written before the frame ends";
    f.store->EndOfFrame();
    EXPECT_EQ(f.backend->StoreCount, 1);
    EXPECT_EQ(std::get<int>(f.backend->Stored.at("Coins")), 9);

    f.store->EndOfFrame();
    f.store->SetInt("Coins", 9);
    f.store->SetFloat("Volume", 0.5f);
    f.store->EndOfFrame();
    EXPECT_EQ(f.backend->StoreCount, 1) << "unchanged frames and equal values write nothing";

    // Two changed frames bring the count from 1 to 3: first Volume and the new Zero together, then
    // Zero going from 0 to -0. Since 0.0f == -0.0f is true, a plain float comparison would miss
    // the second one.
    f.store->SetFloat("Volume", -0.0f);
    f.store->SetFloat("Zero", 0.0f);
    f.store->EndOfFrame();
    f.store->SetFloat("Zero", -0.0f);
    f.store->EndOfFrame();
    EXPECT_EQ(f.backend->StoreCount, 3) << "-0 differs from 0 and must reach the disk";

    f.store->SetInt("Coins", 10);
    EXPECT_TRUE(f.store->Save()) << "Save writes at once";
    EXPECT_EQ(f.backend->StoreCount, 4);
}

TEST(PrefStore, FailedWriteKeepsValuesAndRetriesEveryFrameLoggingOnce) {
    LogCapture log;
    Fixture f(PrefValues{{"Coins", 5}});
    EXPECT_EQ(f.store->GetInt("Coins"), 5) << "values come from the back-end at creation";
    f.backend->FailWith = "cannot save \"/x/prefs.json\": disk full";

    f.store->SetInt("Coins", 6);
    for (int frame = 0; frame < 3; ++frame) f.store->EndOfFrame();
    // The count takes in failed attempts too: one per frame, with a single error line for all
    // three.
    EXPECT_EQ(f.backend->StoreCount, 3);
    EXPECT_TRUE(f.store->IsDirty());
    EXPECT_EQ(f.store->GetInt("Coins"), 6);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("/x/prefs.json"), std::string::npos);

    f.backend->FailWith.clear();
    // No setter runs here; the store is still dirty from the failed writes, and that alone makes
    // it try again.
    f.store->EndOfFrame();
    EXPECT_FALSE(f.store->IsDirty());
    EXPECT_EQ(std::get<int>(f.backend->Stored.at("Coins")), 6);
}

TEST(PrefStore, CurrentIsAnInMemoryStoreUntilTheHostSetsOne) {
    EXPECT_EQ(Prefs().Backend(), nullptr) << "tests must not reach the disk by accident";
    PrefStore mine;
    PrefStore::SetCurrent(&mine);
    Prefs().SetInt("Coins", 1);
    EXPECT_EQ(mine.GetInt("Coins"), 1);
    // The current store is a plain pointer to a local, so it must be reset before `mine` goes out
    // of scope. The default store that comes back has not seen the "Coins" written meanwhile.
    PrefStore::SetCurrent(nullptr);
    EXPECT_NE(&Prefs(), &mine);
    EXPECT_FALSE(Prefs().HasKey("Coins"));
}

}  // namespace
}  // namespace platform
