#include "Sound.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace quenlit {

bool waveOutputAvailable() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace quenlit
