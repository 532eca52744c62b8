/*
 * Turns named recipe documents into synthesised clips. Install gives the clip library a loader
 * that calls Load, which reads each entry of "Tones" through ReadTone into a synth and finishes
 * the clip from it. Problems collect in a report, and an error found while reading the recipe
 * yields null instead of a partial sound.
 */
#include "platform/audio/ClipRecipeFiles.h"

#include <string>

#include "platform/audio/ToneSynth.h"
#include "platform/scene/content/JsonFieldReader.h"

namespace platform {

namespace {

void ReadTone(FieldReader& fields, Tone& tone) {
    fields.ReadEnum("Wave", tone.Wave,
                    {{Waveform::Sine, "Sine"},
                     {Waveform::Square, "Square"},
                     {Waveform::Triangle, "Triangle"},
                     {Waveform::Noise, "Noise"}});
    fields.ReadClamped("StartSec", tone.StartSec, 0.0f, ClipRecipeFiles::MaxLengthSec);
    fields.ReadClamped("LengthSec", tone.LengthSec, 0.0f, ClipRecipeFiles::MaxLengthSec);
    fields.ReadClamped("FromHz", tone.FromHz, 1.0f, 20000.0f);
    fields.ReadClamped("ToHz", tone.ToHz, 1.0f, 20000.0f);
    fields.ReadClamped("Volume", tone.Volume, 0.0f, 1.0f);
    fields.ReadClamped("AttackSec", tone.AttackSec, 0.0f, ClipRecipeFiles::MaxLengthSec);
    fields.ReadClamped("DecaySec", tone.DecaySec, 0.0f, ClipRecipeFiles::MaxLengthSec);
    fields.ReadClamped("ReleaseSec", tone.ReleaseSec, 0.0f, ClipRecipeFiles::MaxLengthSec);
}

}  // namespace

void ClipRecipeFiles::Install(AudioClipLibrary& clips, ContentLibrary& content) {
    clips.SetLoader(
        [files = ClipRecipeFiles(content)](std::string_view name, std::string& error) mutable {
            // A fresh report for each request keeps one clip's errors out of the next one's.
            ContentReport report;
            AudioClipPtr clip = files.Load(name, report);
            error += report.JoinedErrors();
            return clip;
        });
}

AudioClipPtr ClipRecipeFiles::Load(std::string_view name, ContentReport& report) {
    const auto document =
        LoadObjectDocument(content_, Folder, name, "a sound recipe object", report);
    if (!document) return nullptr;
    const JsonLocation file{document->DisplayPath, ""};
    // The caller's report may already hold errors, so only new ones count: 2 before and 2 after
    // still gives a clip.
    const std::size_t errors_before = report.Errors().size();
    JsonFieldReader fields(document->Root, file, report);
    float peak = ToneSynth::DefaultPeak;
    fields.ReadClamped("Peak", peak, 0.0f, 1.0f);
    ToneSynth synth;
    int tones = 0;
    fields.ReadArray("Tones", [&synth, &tones](FieldReader& entry, std::size_t) {
        Tone tone;
        ReadTone(entry, tone);
        // A tone is added even if reading it reported an error; the check at the end then discards
        // the whole synth.
        synth.Add(tone);
        ++tones;
    });
    // Has to follow the reads above, or keys still to be read would count as unread.
    fields.WarnUnread();
    // Covers both an empty array and one that was never read.
    if (tones == 0) report.Error(file.Key("Tones"), "a sound needs at least one tone");
    if (report.Errors().size() != errors_before) return nullptr;
    return synth.Finish(document->Name, peak);
}

}  // namespace platform
