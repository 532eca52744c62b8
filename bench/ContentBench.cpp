// Cost of reading a content file whose one object has N keys (a generated stress case; real
// objects have a dozen). ContentParseScaling reads 5,000 and 20,000 keys side by side and
// reports the ratio of their costs: near 4 when reading is linear in the file, 16 when every
// key is checked against all the keys before it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/scene/content/ContentLibrary.h"

using namespace platform;

namespace {

// content/scenes/Wide.json in a folder of its own, removed at the end.
class WideScene {
public:
    explicit WideScene(int keys)
        : root_(
              std::filesystem::temp_directory_path() /
              ("carryon-content-bench-" + std::to_string(::getpid()) + "-" + std::to_string(keys)) /
              "content"),
          library_(root_) {
        std::filesystem::create_directories(root_ / "scenes");
        std::string text = R"({ "name": "Wide", "objects": [ { "name": "Wide")";
        for (int i = 0; i < keys; ++i) text += ", \"Field" + std::to_string(i) + "\": 1";
        text += " } ] }";
        std::ofstream(root_ / "scenes" / "Wide.json", std::ios::binary) << text;
    }
    ~WideScene() { std::filesystem::remove_all(root_.parent_path()); }

    // Seconds spent reading the file into a document.
    double Read() {
        library_.Clear();
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        const bool ok = library_.Load("scenes", "Wide", error) != nullptr;
        const double sec =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok) throw std::runtime_error(error);
        return sec;
    }

private:
    std::filesystem::path root_;
    ContentLibrary library_;
};

void ContentParse(benchmark::State& state) {
    WideScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) state.SetIterationTime(scene.Read());
    state.counters["keys"] = static_cast<double>(state.range(0));
}
BENCHMARK(ContentParse)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

void ContentParseScaling(benchmark::State& state) {
    WideScene small(5000);
    WideScene large(20000);
    double small_sec = 0.0;
    double large_sec = 0.0;
    for (auto _ : state) {
        const double s = small.Read();
        const double l = large.Read();
        small_sec += s;
        large_sec += l;
        state.SetIterationTime(s + l);
    }
    state.counters["ratio_20k_over_5k"] = large_sec / small_sec;
}
BENCHMARK(ContentParseScaling)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
