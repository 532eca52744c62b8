#include "main/input/PointerRecorder.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

using Kind = PointerEventKind;

// At most three events make up a frame; kept in place, so that a frame allocates nothing.
struct FrameKinds {
    std::array<Kind, 3> Items{};
    std::size_t Count = 0;
    FrameKinds(std::initializer_list<Kind> kinds) {
        for (Kind kind : kinds) Items[Count++] = kind;
    }
    const Kind* begin() const { return Items.data(); }
    const Kind* end() const { return Items.data() + Count; }
};

// The shortest run of events that latches as the frame did: a press and a release in one
// frame (a quick tap, or a lift and a new touch) come in the order the pointer allows.
FrameKinds KindsOf(bool was_down, const platform::Input& input, bool moved) {
    const bool pressed = input.PointerPressedThisFrame();
    const bool released = input.PointerReleasedThisFrame();
    const bool down = input.PointerDownAtLatch();
    if (was_down) {
        if (!released) return moved ? FrameKinds{Kind::Move} : FrameKinds{};
        if (!pressed) return {Kind::Release};
        if (down) return {Kind::Release, Kind::Press};
        return {Kind::Release, Kind::Press, Kind::Release};
    }
    if (!pressed) return {};
    if (!released) return {Kind::Press};
    if (!down) return {Kind::Press, Kind::Release};
    return {Kind::Press, Kind::Release, Kind::Press};
}

}  // namespace

bool PointerRecorder::Start(platform::World& world, const std::filesystem::path& file,
                            std::string& error) {
    if (!file_.Open(file, error)) return false;
    const platform::Screen& screen = world.GetScreen();
    format_.Screen = {std::max(screen.Width, 1), std::max(screen.Height, 1)};
    file_.Write(PointerRecording::HeaderLine(format_.Screen));
    was_down_ = false;
    world.AddSystem(*this);
    return true;
}

void PointerRecorder::Stop(platform::World& world) {
    world.RemoveSystem(*this);
    const std::int64_t frames = world.Time().FrameCount();
    if (frames > 0) file_.Write(PointerRecording::EndLine(frames));
    file_.Close();
}

void PointerRecorder::EndOfFrame(platform::World& world) {
    const platform::Input& input = world.GetInput();
    const platform::Vec2 position = input.PointerPosition();
    const std::int64_t frame = world.Time().FrameCount();
    for (Kind kind : KindsOf(was_down_, input, position != last_position_)) {
        Write(frame, kind, position, world.GetScreen());
    }
    was_down_ = input.PointerDownAtLatch();
}

void PointerRecorder::Write(std::int64_t frame, PointerEventKind kind, platform::Vec2 position,
                            const platform::Screen& screen) {
    // A minimised window has no size: its positions are taken at the recorded one.
    const int width = screen.Width > 0 ? screen.Width : format_.Screen.Width;
    const int height = screen.Height > 0 ? screen.Height : format_.Screen.Height;
    PointerEvent event = format_.FromScreen(frame, kind, position, width, height);
    // A window reports a drag that leaves it; the file keeps to the screen.
    event.X = std::clamp(event.X, 0.0, static_cast<double>(format_.Screen.Width));
    event.Y = std::clamp(event.Y, 0.0, static_cast<double>(format_.Screen.Height));
    file_.Write(PointerRecording::EventLine(event));
    last_position_ = position;
}
