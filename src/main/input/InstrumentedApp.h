#pragma once
// A hosted app with what the command line adds around a run: its pointer played from a file
// (--input) or recorded to one (--record), and the world's digest after every frame (--digest).
// They join the world after the app has started and leave it before the app stops.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "main/input/FrameDigestWriter.h"
#include "main/input/PointerPlayback.h"
#include "main/input/PointerRecorder.h"
#include "main/input/PointerRecording.h"
#include "platform/host/HostedApp.h"

struct RunInstruments {
    std::optional<PointerRecording> Playback;
    std::filesystem::path RecordFile;  // empty: no recording
    std::filesystem::path DigestFile;  // empty: no digest
};

class InstrumentedApp : public platform::HostedApp {
public:
    InstrumentedApp(platform::HostedApp& app, RunInstruments instruments);

    // Opens the files before the app starts: one that cannot be written ends the start-up,
    // naming it.
    bool Start(platform::World& world, std::string& error) override;
    void Stop(platform::World& world) override;
    platform::UiDrawSource* UiSource() override { return app_.UiSource(); }

private:
    platform::HostedApp& app_;
    RunInstruments instruments_;
    std::unique_ptr<PointerPlayback> playback_;
    std::unique_ptr<PointerRecorder> recorder_;
    std::unique_ptr<FrameDigestWriter> digest_;
};
