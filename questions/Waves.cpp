#include "Waves.h"

#include <QtEndian>

#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace quenlit {
namespace {

struct Note {
    double hz; // 0: a rest
    int ms;
    double level; // 0..1
};

// A note with a soft attack and an exponential fade, plus a quiet octave
// so it sounds like a chime rather than a test tone.
void addNote(std::vector<qint16>& out, const Note& n) {
    const int count = kWaveRate * n.ms / 1000;
    const int attack = kWaveRate * 8 / 1000;
    for (int i = 0; i < count; ++i) {
        double v = 0;
        if (n.hz > 0) {
            const double t = static_cast<double>(i) / kWaveRate;
            const double envelope =
                (i < attack ? static_cast<double>(i) / attack : 1.0) * std::exp(-3.0 * i / count);
            v = n.level * envelope *
                (0.85 * std::sin(2 * std::numbers::pi * n.hz * t) +
                 0.15 * std::sin(4 * std::numbers::pi * n.hz * t));
        }
        out.push_back(static_cast<qint16>(std::lround(v * 32767.0 * 0.6)));
    }
}

QByteArray wave(std::initializer_list<Note> notes) {
    std::vector<qint16> samples;
    for (const auto& n : notes)
        addNote(samples, n);
    addNote(samples, {0, 20, 0}); // a short tail of silence against clicks
    const quint32 data = static_cast<quint32>(samples.size() * 2);
    QByteArray w(44, '\0');
    char* h = w.data();
    const auto u32 = [](char* at, quint32 v) { qToLittleEndian(v, at); };
    const auto u16 = [](char* at, quint16 v) { qToLittleEndian(v, at); };
    std::memcpy(h, "RIFF", 4);
    u32(h + 4, 36 + data);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    u32(h + 16, 16);
    u16(h + 20, 1); // PCM
    u16(h + 22, 1); // mono
    u32(h + 24, kWaveRate);
    u32(h + 28, kWaveRate * 2);
    u16(h + 32, 2);
    u16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    u32(h + 40, data);
    QByteArray pcm(static_cast<qsizetype>(data), '\0');
    for (std::size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], pcm.data() + 2 * i);
    return w + pcm;
}

} // namespace

const QByteArray& waveResource(int number) {
    static const std::array<QByteArray, 8> waves = {
        QByteArray(),
        // SOUND1, ten minutes left: two calm chimes.
        wave({{880, 260, 0.7}, {0, 60, 0}, {659, 420, 0.7}}),
        // SOUND2, five minutes left: the same call, quicker and three times.
        wave({{988, 150, 0.8}, {0, 40, 0}, {988, 150, 0.8}, {0, 40, 0}, {740, 380, 0.8}}),
        // SOUND3, time is up: a falling line that comes to rest.
        wave({{784, 180, 0.8}, {659, 180, 0.8}, {523, 180, 0.8}, {392, 600, 0.8}}),
        // SOUND4, a new sheet: a quick rising fourth.
        wave({{523, 90, 0.5}, {698, 200, 0.5}}),
        // SOUND5, the hint changed: one soft, short tick.
        wave({{1320, 45, 0.25}}),
        // SOUND6, passed: a major arpeggio to the octave.
        wave({{523, 130, 0.7}, {659, 130, 0.7}, {784, 130, 0.7}, {1047, 520, 0.7}}),
        // SOUND7, not passed: a slow minor fall.
        wave({{440, 260, 0.6}, {415, 260, 0.6}, {349, 600, 0.6}}),
    };
    static const QByteArray none;
    return number >= 1 && number <= 7 ? waves[static_cast<std::size_t>(number)] : none;
}

} // namespace quenlit
