#pragma once
// The summary of an autoplay run: the run's seed, length and one entry per level played. Written
// as JSON to a file or to standard output (docs/autoplay-report.md describes the fields).
#include <cstdint>
#include <string>
#include <vector>

#include "main/autoplay/LevelEndTally.h"
#include "main/autoplay/RunTally.h"

struct LevelRecord {
    std::string Scene;         // the engine scene the level was played in
    std::string LevelText;     // what the level caption showed ("LV. 3", or a bonus scene's name)
    std::string Result;        // "Win", "Fail" or "YetUndetermined"
    int CoinsLevel = 0;        // coins collected in the level
    int TotalCoinsAfter = 0;   // the saved coin total once the level's coins have landed
    double GameSeconds = 0.0;  // from the start of play to the result screen
    std::int64_t Frames = 0;
    RunTally Run;       // what the run came to
    LevelEndTally End;  // what the level end came to
};

struct RunReport {
    std::uint64_t Seed = 0;
    std::int64_t Frames = 0;
    double GameSeconds = 0.0;
    double WallSeconds = 0.0;
    std::vector<LevelRecord> Levels;

    std::string ToJson() const;
    // `target` "-" is standard output; a file is replaced. False with `error` naming the file.
    bool Write(const std::string& target, std::string& error) const;
};
