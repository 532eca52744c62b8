#include "platform/audio/web/WebAudioBackend.h"

#include <emscripten.h>

#include <algorithm>

namespace platform {

namespace {

// clang-format off
// The page's state lives in Module.carryonAudio: the context, the master gain, the buffers by
// id and the voices by id (each {src, gain, held, volume, pitch}).
EM_JS(int, carryon_audio_open, (), {
    var Context = typeof AudioContext != "undefined" ? AudioContext :
                  typeof webkitAudioContext != "undefined" ? webkitAudioContext : null;
    if (!Context || typeof document == "undefined") return 0;
    var ctx = new Context();
    var master = ctx.createGain();
    master.connect(ctx.destination);
    var a = Module.carryonAudio =
        {ctx: ctx, master: master, buffers: {}, voices: {}, paused: 0, volume: 1};
    // A held voice (paused, or at pitch 0) stands still and is silent.
    a.apply = function(v) {
        var held = v.held || !(v.pitch > 0);
        v.gain.gain.value = held ? 0 : v.volume;
        v.src.playbackRate.value = held ? 0 : v.pitch;
    };
    // Browsers keep the context suspended until the player touches the page.
    var wake = function() { if (!a.paused && ctx.state != "running") ctx.resume(); };
    ["pointerdown", "touchend", "mousedown", "keydown"].forEach(function(e) {
        document.addEventListener(e, wake, true);
    });
    return 1;
});
EM_JS(void, carryon_audio_buffer, (int id, const float* samples, int count, int rate), {
    var a = Module.carryonAudio;
    var buffer = a.ctx.createBuffer(1, count, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    a.buffers[id] = buffer;
});
EM_JS(void, carryon_audio_free_buffer, (int id), { delete Module.carryonAudio.buffers[id]; });
EM_JS(void, carryon_audio_set, (double voice, double volume, double pitch, int loop), {
    var v = Module.carryonAudio.voices[voice];
    if (!v) return;
    v.volume = volume;
    v.pitch = pitch;
    v.src.loop = !!loop;
    Module.carryonAudio.apply(v);
});
EM_JS(void, carryon_audio_hold, (double voice, int held), {
    var v = Module.carryonAudio.voices[voice];
    if (!v) return;
    v.held = held;
    Module.carryonAudio.apply(v);
});
EM_JS(void, carryon_audio_start, (double voice, int buffer), {
    var a = Module.carryonAudio;
    var src = a.ctx.createBufferSource();
    src.buffer = a.buffers[buffer];
    var gain = a.ctx.createGain();
    src.connect(gain);
    gain.connect(a.master);
    var v = a.voices[voice] = {src: src, gain: gain, held: 0, volume: 1, pitch: 1};
    src.onended = function() { if (a.voices[voice] === v) delete a.voices[voice]; };
    src.start();
});
EM_JS(void, carryon_audio_stop, (double voice), {
    var a = Module.carryonAudio;
    var v = a.voices[voice];
    if (!v) return;
    delete a.voices[voice];
    v.src.onended = null;
    v.src.stop();
    v.gain.disconnect();
});
EM_JS(void, carryon_audio_pause_all, (int paused), {
    var a = Module.carryonAudio;
    a.paused = paused;
    // Muted as well as suspended: a browser may resume a context by itself when a sound starts
    // after a touch, and sound off must stay silent.
    a.master.gain.value = paused ? 0 : a.volume;
    if (paused) a.ctx.suspend(); else a.ctx.resume();
});
EM_JS(void, carryon_audio_master, (double volume), {
    var a = Module.carryonAudio;
    a.volume = volume;
    if (!a.paused) a.master.gain.value = volume;
});
// clang-format on

// A voice id as JavaScript takes it: a double holds every id a game could reach exactly.
double Js(VoiceId voice) { return static_cast<double>(voice); }

void Apply(VoiceId voice, const VoiceSettings& settings) {
    carryon_audio_set(Js(voice), std::max(settings.Volume, 0.0f), settings.Pitch,
                      settings.Loop ? 1 : 0);
}

}  // namespace

std::unique_ptr<WebAudioBackend> WebAudioBackend::Open() {
    if (!carryon_audio_open()) return nullptr;
    return std::unique_ptr<WebAudioBackend>(new WebAudioBackend());
}

int WebAudioBackend::BufferFor(const AudioClipPtr& clip) {
    if (!clip || !clip->HasSamples() || clip->Channels() != 1) return 0;
    for (const Buffer& buffer : buffers_) {
        if (buffer.Clip.lock() == clip) return buffer.Id;
    }
    std::erase_if(buffers_, [](const Buffer& buffer) {
        if (!buffer.Clip.expired()) return false;
        carryon_audio_free_buffer(buffer.Id);
        return true;
    });
    const int id = ++next_buffer_;
    carryon_audio_buffer(id, clip->Samples().data(), static_cast<int>(clip->Samples().size()),
                         clip->SampleRate());
    buffers_.push_back(Buffer{clip, id});
    return id;
}

void WebAudioBackend::StartVoice(VoiceId voice, const AudioClipPtr& clip,
                                 const VoiceSettings& settings) {
    carryon_audio_stop(Js(voice));
    const int buffer = BufferFor(clip);
    if (!buffer) return;
    carryon_audio_start(Js(voice), buffer);
    Apply(voice, settings);
}

void WebAudioBackend::UpdateVoice(VoiceId voice, const VoiceSettings& settings) {
    Apply(voice, settings);
}

void WebAudioBackend::PauseVoice(VoiceId voice, bool paused) {
    carryon_audio_hold(Js(voice), paused ? 1 : 0);
}

void WebAudioBackend::StopVoice(VoiceId voice) { carryon_audio_stop(Js(voice)); }

void WebAudioBackend::SetListenerPaused(bool paused) { carryon_audio_pause_all(paused ? 1 : 0); }

void WebAudioBackend::SetMasterVolume(float volume) {
    carryon_audio_master(std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace platform
