/*
 * Wraps another hosted app and runs the instruments asked for around it; the others stay null and
 * are skipped. The recorder and the digest writer start before the app, the playback is attached
 * after it, and Stop takes all three out before the app stops.
 */
#include "main/input/InstrumentedApp.h"

InstrumentedApp::InstrumentedApp(platform::HostedApp& app, RunInstruments instruments)
    : app_(app), instruments_(std::move(instruments)) {}

bool InstrumentedApp::Start(platform::World& world, std::string& error) {
    // The recording's header takes the screen the host gave the world before the start.
    if (!instruments_.RecordFile.empty()) {
        recorder_ = std::make_unique<PointerRecorder>();
        if (!recorder_->Start(world, instruments_.RecordFile, error)) return false;
    }
    if (!instruments_.DigestFile.empty()) {
        digest_ = std::make_unique<FrameDigestWriter>();
        if (!digest_->Start(world, instruments_.DigestFile, error)) return false;
    }
    if (!app_.Start(world, error)) return false;
    if (instruments_.Playback) {
        playback_ = std::make_unique<PointerPlayback>(std::move(*instruments_.Playback));
        // Moving the value out leaves the optional engaged, so it is emptied explicitly.
        instruments_.Playback.reset();
        playback_->Attach(world);
    }
    return true;
}

void InstrumentedApp::Stop(platform::World& world) {
    // The world's feeder holds a plain pointer to the playback, so it is detached before the reset
    // below.
    if (playback_) playback_->Detach(world);
    if (digest_) digest_->Stop(world);
    if (recorder_) recorder_->Stop(world);
    playback_.reset();
    digest_.reset();
    recorder_.reset();
    app_.Stop(world);
}
