/*
 * Formats the run's report as JSON and delivers it to standard output, through an atomic file
 * replacement, or by writing into an existing special file or link. Write builds the whole text
 * before it touches the target, then picks the route from the kind of node found there. Failures
 * of the two file routes come back as false with a message in `error`.
 */
#include "main/autoplay/RunReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/storage/AtomicFile.h"

namespace {

// Only a regular file (or none yet) is replaced. A device, a pipe or a link is written through:
// replacing /dev/null or a link would swap the node itself, and a pipe's reader would never
// see the report.
bool IsReplaceable(const std::filesystem::path& target) {
    std::error_code failed;
    // symlink_status looks at the link itself; plain status would follow it and report the regular
    // file behind it, and the link would be replaced.
    const auto status = std::filesystem::symlink_status(target, failed);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

bool WriteThrough(const std::string& target, std::string_view text, std::string& error) {
    // There is no O_CREAT because this route is taken only for a node that already exists. A link
    // whose target is missing therefore fails to open.
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        error = target + ": cannot open: " + std::strerror(errno);
        return false;
    }
    while (!text.empty()) {
        // A pipe or device may take only part of the text: if 400 of 1000 bytes go out, the loop
        // carries on with the other 600. A call interrupted by a signal is simply repeated.
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // The message is built before the close, which could change errno.
            error = target + ": cannot write: " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    // Some file systems report a failed write only on closing, so this result counts too.
    if (::close(fd) != 0) {
        error = target + ": cannot close: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

std::string RunReport::ToJson() const {
    // The ordered variant keeps keys in the order they are inserted here; the default json type
    // would sort them by name.
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelRecord& level : Levels) {
        levels.push_back({{"scene", level.Scene},
                          {"level_text", level.LevelText},
                          {"result", level.Result},
                          {"coins_level", level.CoinsLevel},
                          {"total_coins_after", level.TotalCoinsAfter},
                          {"game_seconds", level.GameSeconds},
                          {"frames", level.Frames},
                          {"suitcases_collected", level.Run.SuitcasesCollected},
                          {"items_packed", level.Run.ItemsPacked},
                          {"conveyor_drops", level.End.ConveyorDrops},
                          {"obstacle_hits", level.Run.ObstacleHits},
                          {"tower_suitcases", level.End.TowerSuitcases},
                          {"multiplier", level.End.Multiplier}});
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
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return true;
    }
    const bool written = IsReplaceable(target) ? platform::AtomicFile::Write(target, text, error)
                                               : WriteThrough(target, text, error);
    if (!written) {
        error = "cannot write the report: " + error;
        return false;
    }
    return true;
}
