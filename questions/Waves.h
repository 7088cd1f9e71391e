#pragma once
// The module's seven sounds, made in code when first asked for: short
// phrases of soft sine tones, each with its own shape so a learner can tell
// them apart without looking (a rising call for a new sheet, a falling line
// when the time is up, a major chord for a pass, a minor fall for a fail).
#include <QByteArray>

namespace quenlit {

inline constexpr int kWaveRate = 22050; // samples per second, 16-bit mono

// SOUND1 ... SOUND7 as a complete RIFF/WAVE file; empty for other numbers.
const QByteArray& waveResource(int number);

} // namespace quenlit
