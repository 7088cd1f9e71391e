#pragma once
// The program's English voice: Flite's "kal16" voice, rendered to 16-bit
// samples in memory. Chosen over espeak-ng and the other Flite voices by
// how well a speech recogniser understands English radio messages spoken
// by each (docs/english-voice.md has the measurement): it speaks numbers
// and positions most clearly, and it renders a message in a fraction of a
// second. Rendering to memory rather than to a sound device lets the
// program play a message twice with a pause, stop it at once, and write it
// to a wave file.
//
// Plain C++. Built without Flite (BRELVOX_HAVE_FLITE 0) there is no voice:
// available() is false and render() gives no samples.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace brelvox::english {

struct Pcm {
    int sampleRate = 0;
    std::vector<std::int16_t> samples; // mono

    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

// How fast the voice speaks: its natural pace stretched by this factor.
inline constexpr double kExamPace = 1.5; // about 140 words a minute, as read out in the exam
inline constexpr double kSlowPace = 1.9; // about 110 words a minute

namespace flite_voice {

bool available();

// The voice speaks the text (speechText of RadioWording). One call at a
// time: the voice is not made to render two texts at once.
Pcm render(std::string_view text, double stretch = kExamPace);

} // namespace flite_voice

// The samples times over, with a pause between.
Pcm repeated(const Pcm& pcm, int times, int pauseMs);

// A RIFF wave file, 16-bit mono. False when it cannot be written.
bool writeWave(const std::filesystem::path& file, const Pcm& pcm);

} // namespace brelvox::english
