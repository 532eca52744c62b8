/*
 * Joins the world as a system from Start to Stop and passes one formatted line per frame to a
 * LineFile.
 */
#include "main/input/FrameDigestWriter.h"

#include <cinttypes>
#include <cstdio>

#include "platform/scene/WorldDigest.h"

bool FrameDigestWriter::Start(platform::World& world, const std::filesystem::path& file,
                              std::string& error) {
    if (!file_.Open(file, error)) return false;
    world.AddSystem(*this);
    return true;
}

void FrameDigestWriter::Stop(platform::World& world) {
    world.RemoveSystem(*this);
    file_.Close();
}

void FrameDigestWriter::EndOfFrame(platform::World& world) {
    // Holds the longest line: 20 characters of frame number, a space, 16 hex digits, the newline
    // and the terminator make 39.
    char line[48];
    const int length = std::snprintf(line, sizeof line, "%" PRId64 " %016" PRIx64 "\n",
                                     world.Time().FrameCount(), platform::WorldDigest::Of(world));
    file_.Write(std::string_view(line, static_cast<std::size_t>(length)));
}
