#pragma once
// Writes the pointer the game sees as a pointer recording (PointerRecording): the header when it
// starts, at the end of every frame the events that give that frame's latched input, and the end
// line when it stops. It records what the frame latched, so the player's mouse, the bot's taps
// and a played file are recorded alike, and playing the file again latches the same input.
#include <cstdint>
#include <filesystem>
#include <string>

#include "main/input/LineFile.h"
#include "main/input/PointerRecording.h"
#include "platform/scene/World.h"

class PointerRecorder : public platform::WorldSystem {
public:
    PointerRecorder() = default;

    // Opens `file`, writes the header with the world's screen size and joins the world. False
    // with `error` naming the file.
    bool Start(platform::World& world, const std::filesystem::path& file, std::string& error);
    // Writes the end line (the frames run) and leaves the world.
    void Stop(platform::World& world);

    void EndOfFrame(platform::World& world) override;

private:
    void Write(std::int64_t frame, PointerEventKind kind, platform::Vec2 position,
               const platform::Screen& screen);

    LineFile file_{"pointer recording"};
    PointerRecording format_;  // the header's screen, for the conversion of positions
    bool was_down_ = false;
    platform::Vec2 last_position_{0.0f, 0.0f};
};
