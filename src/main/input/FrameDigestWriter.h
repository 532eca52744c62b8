#pragma once
// Writes the world's digest (WorldDigest) after every frame, one line "FRAME HASH" each, so that
// two runs can be compared frame by frame: the first line that differs is the first frame where
// they part.
#include <filesystem>
#include <string>

#include "main/input/LineFile.h"
#include "platform/scene/World.h"

class FrameDigestWriter : public platform::WorldSystem {
public:
    // Opens `file` and joins the world. False with `error` naming the file.
    bool Start(platform::World& world, const std::filesystem::path& file, std::string& error);
    void Stop(platform::World& world);

    void EndOfFrame(platform::World& world) override;

private:
    LineFile file_{"frame digest"};
};
