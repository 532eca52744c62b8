#include "main/autoplay/RunReport.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/storage/AtomicFile.h"

std::string RunReport::ToJson() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelRecord& level : Levels) {
        levels.push_back({{"scene", level.Scene},
                          {"level_text", level.LevelText},
                          {"result", level.Result},
                          {"coins_level", level.CoinsLevel},
                          {"total_coins_after", level.TotalCoinsAfter},
                          {"game_seconds", level.GameSeconds},
                          {"frames", level.Frames}});
    }
    const nlohmann::ordered_json report = {{"seed", Seed},
                                           {"frames", Frames},
                                           {"game_seconds", GameSeconds},
                                           {"wall_seconds", WallSeconds},
                                           {"levels", levels}};
    return report.dump(2) + "\n";
}

bool RunReport::Write(const std::string& target, std::string& error) const {
    const std::string text = ToJson();
    if (target == "-") {
        std::cout << text << std::flush;
        return true;
    }
    if (!platform::AtomicFile::Write(target, text, error)) {
        error = "cannot write the report: " + error;
        return false;
    }
    return true;
}
