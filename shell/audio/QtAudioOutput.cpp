// The sound module: AudioOutput on Qt Multimedia.
#include "AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace brelvox {
namespace {

// Plays raw sample buffers through one QAudioSink at a time and wave files through one cached
// QSoundEffect; every connection has context_ as receiver, so destroying the output cuts them all
// at once.
class QtAudioOutput final : public AudioOutput {
public:
    QtAudioOutput() {
        // Listen for outputs coming and going instead of asking at every sound.
        QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, &context_,
                         [this] { updateOutputs(); });
        updateOutputs();
    }
    ~QtAudioOutput() override {
        // Stopping first disconnects the sink's state handler, so no ended callback runs while the
        // members are being destroyed.
        stopSamples();
        delete effect_;
    }

    bool hasOutput() override { return hasOutput_; }

    Start playSamples(const QByteArray& samples, int sampleRate,
                      std::function<void(bool)> ended) override {
        // Only one stream plays at a time: a running one is cut off and, because stopSamples
        // disconnects it first, its ended callback is never called.
        stopSamples();
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        // This return comes before the buffer is touched, and ended is dropped without being
        // called.
        if (!hasOutput_ || device.isNull() || !device.isFormatSupported(format))
            return Start::NoOutput;
        buffer_.setData(samples);
        buffer_.open(QIODevice::ReadOnly);
        sink_ = new QAudioSink(device, format, &context_);
        QObject::connect(sink_, &QAudioSink::stateChanged, &context_,
                         [this, ended = std::move(ended)](QAudio::State state) {
                             // Idle: everything played. Stopped: an error.
                             if (state != QAudio::IdleState && state != QAudio::StoppedState)
                                 return;
                             // An underrun is not counted as a failure; any other error hands
                             // false to ended.
                             const bool broken = sink_ && sink_->error() != QAudio::NoError &&
                                                 sink_->error() != QAudio::UnderrunError;
                             // The copy keeps the callback alive after stopSamples disconnects the
                             // lambda that holds it.
                             const auto tell = ended;
                             stopSamples();
                             if (tell) tell(!broken);
                         });
        sink_->start(&buffer_);
        // sink_ is a QPointer and may already be null here if the state handler ran during start
        // and called stopSamples.
        if (sink_ && sink_->error() != QAudio::NoError) {
            stopSamples();
            return Start::NotOpened;
        }
        return Start::Playing;
    }

    void stopSamples() override {
        if (sink_) {
            // sink_ is cleared and the handler disconnected before stop(), so the StoppedState
            // that stop emits reaches no handler; deleteLater is used because this can run inside
            // the sink's own signal.
            QAudioSink* sink = sink_;
            sink_ = nullptr;
            sink->disconnect(&context_);
            sink->stop();
            sink->deleteLater();
        }
        buffer_.close();
    }

    bool playingSamples() override { return sink_ && sink_->state() == QAudio::ActiveState; }

    void playWave(const QString& file, std::function<void()> failed) override {
        // A new QSoundEffect is made only when the file changes; the same file again reuses the
        // loaded effect.
        if (!effect_ || effectPath_ != file) {
            delete effect_;
            effect_ = new QSoundEffect;
            effectPath_ = file;
            QObject::connect(effect_, &QSoundEffect::statusChanged, &context_, [this] {
                // failed_ is read when the error arrives, so it is the callback of the latest
                // playWave call.
                if (effect_ && effect_->status() == QSoundEffect::Error && failed_) failed_();
            });
            effect_->setSource(QUrl::fromLocalFile(file));
        }
        // Replaced on every call, also when the effect is reused.
        failed_ = std::move(failed);
        // Never wait for the sound: a second one while one plays restarts it.
        effect_->play();
    }

private:
    void updateOutputs() { hasOutput_ = !QMediaDevices::audioOutputs().isEmpty(); }

    QObject context_; // the receiver of every connection: gone with the output
    QMediaDevices devices_;
    bool hasOutput_ = false;
    QPointer<QAudioSink> sink_;
    QBuffer buffer_;
    QSoundEffect* effect_ = nullptr;
    QString effectPath_;
    std::function<void()> failed_;
};

} // namespace
} // namespace brelvox

// Returns a new object on each call; the caller takes ownership of it.
extern "C" Q_DECL_EXPORT brelvox::AudioOutput* brelvox_audio_create() {
    return new brelvox::QtAudioOutput;
}
