#pragma once
// Plays a pointer recording through the world's input: the events of a frame are fed just before
// that frame latches its input, placed on the world's screen (scaled when it is not the size the
// file was recorded at). The game cannot tell it from a player.
#include <cstddef>
#include <cstdint>

#include "main/input/PointerRecording.h"
#include "platform/scene/World.h"

class PointerPlayback {
public:
    explicit PointerPlayback(PointerRecording recording) : recording_(std::move(recording)) {}

    // Feeds the world's input from now on; the world must outlive the attachment.
    void Attach(platform::World& world);
    void Detach(platform::World& world);

    // Feeds the events of `frame` (and any earlier one not fed yet).
    void Feed(platform::Input& input, const platform::Screen& screen, std::int64_t frame);
    bool Done() const { return next_ >= recording_.Events.size(); }

private:
    PointerRecording recording_;
    std::size_t next_ = 0;
};
