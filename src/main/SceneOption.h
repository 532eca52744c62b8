#pragma once
// The scene --scene names, checked against the content folder's scene index before the run, so
// that a wrong name is a command-line error and not a game that cannot start.
#include <string>

#include "main/CommandLine.h"

class SceneOption {
public:
    // True when the options name no scene, or one of the index other than the start-up scene
    // (which holds no level). False with `problem` naming the scene and the scenes there are.
    // A content folder or index that cannot be read is left for the start-up to report.
    static bool Check(const CommandLineOptions& options, std::string& problem);
};
