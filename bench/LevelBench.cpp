// The bot playing the ten levels of the level list headless, without drawing, as
// `carryon --headless --autoplay --levels 10` does: how many times faster than real time the
// game runs (the run's game seconds over the wall seconds of the whole run, start-up included)
// and the peak resident memory of the program.
//
// The saved data goes to a fresh folder in memory (/dev/shm where there is one): the game saves
// each coin as it lands, with an fsync, and the figure is to show the game's speed, not the
// disk's. BM_TenLevelsSavedToDisk is the same run saving to the temporary folder.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "main/Application.h"
#include "main/CommandLine.h"

namespace {

constexpr int Levels = 10;

std::filesystem::path MemoryFolder() {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code error;
    return std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
}

// A folder of its own for the saved data and the report, removed at the end.
class RunFolder {
public:
    explicit RunFolder(const std::filesystem::path& parent)
        : root_(parent / ("carryon-level-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~RunFolder() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

struct RunResult {
    bool Ok = false;
    std::string Problem;
    double GameSeconds = 0.0;
    int LevelsWon = 0;
};

// One run from fresh saved data, with the options the command line would give it.
RunResult PlayLevels(const std::filesystem::path& data_parent) {
    const RunFolder folder(data_parent);
    const std::string data_dir = (folder.Root() / "data").string();
    const std::string report = (folder.Root() / "report.json").string();
    const std::string levels = std::to_string(Levels);
    const std::string content_dir = CARRYON_SOURCE_DIR "/content";
    const std::vector<const char*> argv = {"carryon",        "--headless",       "--autoplay",
                                           "--levels",       levels.c_str(),     "--data-dir",
                                           data_dir.c_str(), "--report",         report.c_str(),
                                           "--content-dir",  content_dir.c_str()};
    const CommandLineResult command_line =
        CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
    RunResult result;
    std::ostringstream errors;
    const int exit_code = Application::Run(command_line.Options, errors);
    if (exit_code != 0) {
        result.Problem = "the run exited " + std::to_string(exit_code) + ": " + errors.str();
        return result;
    }
    const nlohmann::json summary = nlohmann::json::parse(std::ifstream(report), nullptr, false);
    if (summary.is_discarded() || !summary.contains("game_seconds")) {
        result.Problem = "the report " + report + " cannot be read";
        return result;
    }
    result.GameSeconds = summary["game_seconds"].get<double>();
    for (const nlohmann::json& level : summary["levels"]) {
        if (level.value("result", "") == "Win") ++result.LevelsWon;
    }
    result.Ok = true;
    return result;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux gives kilobytes
}

void PlayAndCount(benchmark::State& state, const std::filesystem::path& data_parent) {
    double game_seconds = 0.0;
    double wall_seconds = 0.0;
    int won = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const RunResult run = PlayLevels(data_parent);
        wall_seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!run.Ok) {
            state.SkipWithError(run.Problem.c_str());
            return;
        }
        game_seconds += run.GameSeconds;
        won += run.LevelsWon;
    }
    state.counters["game_s"] = game_seconds / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = game_seconds / wall_seconds;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    state.counters["levels_won"] = won / static_cast<double>(state.iterations());
}

void BM_TenLevels(benchmark::State& state) { PlayAndCount(state, MemoryFolder()); }
BENCHMARK(BM_TenLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TenLevelsSavedToDisk(benchmark::State& state) {
    PlayAndCount(state, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_TenLevelsSavedToDisk)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
