// The voice renders a radio message to a wave file: a few seconds of sound,
// read back from the file with a reader of its own.
#include "FliteVoice.h"
#include "EnglishTexts.h"
#include "RadioWording.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace brelvox::english {
namespace {

struct Wave {
    int channels = 0, sampleRate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t le32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}
std::uint16_t le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Walks the RIFF chunks as any player does.
Wave readWave(const std::string& bytes) {
    Wave w;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return w;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = le32(bytes, at + 4);
        if (at + 8 + size > bytes.size()) break;
        if (id == "fmt ") {
            w.channels = le16(bytes, at + 10);
            w.sampleRate = static_cast<int>(le32(bytes, at + 12));
            w.bits = le16(bytes, at + 22);
        } else if (id == "data") {
            w.samples.resize(size / 2);
            std::memcpy(w.samples.data(), bytes.data() + at + 8, w.samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return w;
}

TEST(FliteVoice, RendersAMessageToAWaveFileOfAFewSecondsOfSound) {
    if (!flite_voice::available()) GTEST_SKIP() << "built without a voice";
    const std::string message = "MAYDAY MAYDAY MAYDAY, this is sailing yacht Lucy, position "
                                "54°30'N 007°15'E, I am on fire and require immediate assistance.";
    const Pcm pcm = flite_voice::render(speechText(spokenWords(message), {}), kExamPace);
    test::TempDir dir;
    const auto file = dir / "mayday.wav";
    ASSERT_TRUE(writeWave(file, pcm));

    const Wave wave = readWave(test::readFile(file));
    ASSERT_EQ(wave.channels, 1);
    ASSERT_EQ(wave.bits, 16);
    ASSERT_GT(wave.sampleRate, 0);
    const double seconds = static_cast<double>(wave.samples.size()) / wave.sampleRate;
    // 28 words at radio pace: several seconds, not a click and not a minute.
    EXPECT_GT(seconds, 5.0);
    EXPECT_LT(seconds, 30.0);

    // Speech, not silence: loud enough overall, and sound in most of it
    // (the gaps between words are short), counted in tenths of a second.
    double sum = 0;
    for (std::int16_t s : wave.samples)
        sum += static_cast<double>(s) * s;
    EXPECT_GT(std::sqrt(sum / wave.samples.size()), 500.0);
    const std::size_t tenth = static_cast<std::size_t>(wave.sampleRate / 10);
    int voiced = 0, tenths = 0;
    for (std::size_t at = 0; at + tenth <= wave.samples.size(); at += tenth, ++tenths) {
        int peak = 0;
        for (std::size_t i = at; i < at + tenth; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(wave.samples[i])));
        voiced += peak > 1000 ? 1 : 0;
    }
    EXPECT_GT(voiced * 10, tenths * 6) << voiced << " of " << tenths << " tenths voiced";

    // Slow is slower, and twice is twice as long and a pause.
    EXPECT_GT(flite_voice::render("channel one six", kSlowPace).seconds(),
              flite_voice::render("channel one six", kExamPace).seconds());
    const Pcm twice = repeated(pcm, 2, 3000);
    EXPECT_EQ(twice.samples.size(),
              2 * pcm.samples.size() + 3 * static_cast<std::size_t>(pcm.sampleRate));
}

} // namespace
} // namespace brelvox::english
