/*
 * Plays one generated wave at a time through the default audio output. play() skips the 44-byte
 * header of the resource and streams the samples from a buffer into a new sink, and stop() tears
 * both down. Each start gets a serial number, so a late end-of-sound notice stops only the sound
 * it belongs to.
 */
#include "Sound.h"

#include "Waves.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace quenlit {

bool waveOutputAvailable() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

WavePlayer::WavePlayer(QObject* parent) : QObject(parent) {}

WavePlayer::~WavePlayer() {
    stop();
}

bool WavePlayer::playing() const {
    return sink_ && sink_->state() == QAudio::ActiveState;
}

bool WavePlayer::play(int number) {
    if (playing()) return false;
    const QByteArray& wave = waveResource(number);
    // Unknown numbers give an empty array, and anything of 44 bytes or less holds no samples after
    // the header.
    if (wave.size() <= 44) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    stop();
    QAudioFormat format;
    format.setSampleRate(kWaveRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    buffer_ = new QBuffer(this);
    // The sink takes raw samples in the format set above, so the header is cut off.
    buffer_->setData(wave.mid(44));
    buffer_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    const unsigned sound = ++sounds_;
    connect(sink_, &QAudioSink::stateChanged, this, [this, sound](QAudio::State state) {
        // Played to the end: free the device for the next sound, but only if
        // no other sound has taken its place meanwhile.
        if (state != QAudio::IdleState) return;
        // Deferred to the event loop so stop() does not run inside the sink's own stateChanged
        // emission.
        QMetaObject::invokeMethod(
            this,
            [this, sound] {
                if (sounds_ == sound) stop();
            },
            Qt::QueuedConnection);
    });
    sink_->start(buffer_);
    return sink_->state() != QAudio::StoppedState || sink_->error() == QAudio::NoError;
}

void WavePlayer::stop() {
    if (sink_) {
        // Cut first, so the stop below cannot reach the end-of-sound handler.
        sink_->disconnect(this);
        sink_->stop();
        sink_->deleteLater();
        sink_ = nullptr;
    }
    if (buffer_) {
        buffer_->deleteLater();
        buffer_ = nullptr;
    }
}

} // namespace quenlit
