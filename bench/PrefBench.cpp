// Cost of one save of the preference file (prefs.json, replaced atomically) holding N keys, as
// the store writes it at the end of every frame in which a value changed. PrefSaveScaling saves
// 10,000 and 50,000 keys side by side and reports the ratio of their costs: near 5 when a save
// is linear in the file, 25 when every key is checked against all the keys before it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/FilePrefBackend.h"
#include "platform/storage/PrefStore.h"

using namespace platform;

namespace {

// A store of N int values over a file in a folder of its own, removed at the end.
class StoredKeys {
public:
    explicit StoredKeys(int keys)
        : folder_(
              std::filesystem::temp_directory_path() /
              ("carryon-pref-bench-" + std::to_string(::getpid()) + "-" + std::to_string(keys))) {
        std::filesystem::create_directories(folder_);
        store_ =
            std::make_unique<PrefStore>(std::make_unique<FilePrefBackend>(folder_ / "prefs.json"));
        for (int i = 0; i < keys; ++i) store_->SetInt("Key" + std::to_string(i), i);
        Save();
    }
    ~StoredKeys() {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Seconds spent saving after one value changed.
    double Save() {
        store_->SetInt("Coins", ++coins_);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = store_->Save();
        const double sec =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok) throw std::runtime_error("the preference file could not be saved");
        return sec;
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<PrefStore> store_;
    int coins_ = 0;
};

void PrefSave(benchmark::State& state) {
    StoredKeys keys(static_cast<int>(state.range(0)));
    for (auto _ : state) state.SetIterationTime(keys.Save());
    state.counters["keys"] = static_cast<double>(state.range(0));
}
BENCHMARK(PrefSave)->Arg(10000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrefSaveScaling(benchmark::State& state) {
    StoredKeys small(10000);
    StoredKeys large(50000);
    double small_sec = 0.0;
    double large_sec = 0.0;
    for (auto _ : state) {
        const double s = small.Save();
        const double l = large.Save();
        small_sec += s;
        large_sec += l;
        state.SetIterationTime(s + l);
    }
    state.counters["ratio_50k_over_10k"] = large_sec / small_sec;
}
BENCHMARK(PrefSaveScaling)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
