/*
 * Turns English text into mono 16-bit samples with Flite. When built without Flite, it reports no
 * voice and renders nothing. A single voice is registered on first use and shared. Rendering is
 * serialised by a mutex, while available() only looks at the registration. repeated() and
 * writeWave() work on the resulting Pcm: the first joins copies with silence between them, the
 * second writes a RIFF wave file.
 */
#include "FliteVoice.h"

#include <fstream>
#include <mutex>
#include <string>

#if BRELVOX_HAVE_FLITE
extern "C" {
#include <flite/flite.h>
// Registration function of the kal16 voice, declared with C linkage to match the voice's C
// library.
cst_voice* register_cmu_us_kal16(const char* voxdir);
}
#endif

namespace brelvox::english {

#if BRELVOX_HAVE_FLITE
namespace {

// Flite keeps state in its voice and lexicon: one render at a time.
std::mutex& voiceMutex() {
    static std::mutex m;
    return m;
}

// Registered once, on first use; the initialisation of the static is itself
// safe between threads.
cst_voice* voice() {
    // A failed registration stays null for the whole run, and available() then stays false.
    static cst_voice* v = [] {
        flite_init();
        return register_cmu_us_kal16(nullptr);
    }();
    return v;
}

} // namespace

// Without the render lock: the window asks this on every repaint, and must
// not wait for a message being rendered on the voice's thread.
bool flite_voice::available() {
    return voice() != nullptr;
}

Pcm flite_voice::render(std::string_view text, double stretch) {
    std::lock_guard lock(voiceMutex());
    Pcm pcm;
    cst_voice* v = voice();
    if (!v || text.empty()) return pcm;
    // The factor multiplies the voice's durations: 1.5 makes a message last one and a half times
    // as long as at the natural pace.
    feat_set_float(v->features, "duration_stretch", static_cast<float>(stretch));
    const std::string input(text);
    cst_wave* wave = flite_text_to_wave(input.c_str(), v);
    if (!wave) return pcm;
    pcm.sampleRate = cst_wave_sample_rate(wave);
    const int channels = cst_wave_num_channels(wave);
    const int frames = cst_wave_num_samples(wave);
    pcm.samples.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        pcm.samples.push_back(wave->samples[static_cast<std::size_t>(i) * channels]);
    delete_wave(wave);
    return pcm;
}

#else

bool flite_voice::available() {
    return false;
}
Pcm flite_voice::render(std::string_view, double) {
    return {};
}

#endif

// At 16000 Hz, with times 2 and pauseMs 1500, 24000 zero samples lie between the two copies. The
// product is taken in long long, so it does not overflow int.
Pcm repeated(const Pcm& pcm, int times, int pauseMs) {
    Pcm out;
    out.sampleRate = pcm.sampleRate;
    const auto pause =
        static_cast<std::size_t>(static_cast<long long>(pcm.sampleRate) * pauseMs / 1000);
    for (int i = 0; i < times; ++i) {
        if (i > 0) out.samples.insert(out.samples.end(), pause, 0);
        out.samples.insert(out.samples.end(), pcm.samples.begin(), pcm.samples.end());
    }
    return out;
}

// The header fields and samples are written little-endian byte by byte, whatever the host's byte
// order.
bool writeWave(const std::filesystem::path& file, const Pcm& pcm) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto put32 = [&](std::uint32_t v) {
        const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
        out.write(b, 4);
    };
    const auto put16 = [&](std::uint16_t v) {
        const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
        out.write(b, 2);
    };
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    out.write("RIFF", 4);
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<std::uint32_t>(pcm.sampleRate));
    // Byte rate is the sample rate times 2 bytes per mono sample, followed by block alignment 2
    // and 16 bits per sample.
    put32(static_cast<std::uint32_t>(pcm.sampleRate) * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    for (std::int16_t s : pcm.samples)
        put16(static_cast<std::uint16_t>(s));
    // The stream's failure state persists, so the flush result also reports any write that failed
    // earlier.
    return static_cast<bool>(out.flush());
}

} // namespace brelvox::english
