/*
 * Speaks text without blocking its caller: speak() hands the text to an object living on a worker
 * thread, which renders and repeats it and posts the samples back, and play() sends them to a
 * sound output opened at the first need. A request number shared by speak(), stop() and play()
 * lets a newer request or stop() discard renderings still under way. setSpeaking() reports the
 * speaking state only when it changes.
 */
#include "RadioVoice.h"

#include "FliteVoice.h"

#include <QThread>

namespace brelvox::english {
namespace {

// The pause between the two readings of a message, as an examiner takes it.
constexpr int kPauseBetweenMs = 3000;

} // namespace

RadioVoice::RadioVoice(QObject* parent)
    : QObject(parent), thread_(new QThread(this)), renderer_(new QObject), stretch_(kExamPace) {
    thread_->setObjectName(QStringLiteral("RadioVoice"));
    renderer_->moveToThread(thread_);
    connect(thread_, &QThread::finished, renderer_, &QObject::deleteLater);
    thread_->start();
}

RadioVoice::~RadioVoice() {
    release();
    // At most one rendering is under way; it takes a fraction of a second.
    thread_->quit();
    thread_->wait();
}

AudioOutput* RadioVoice::output() const {
    // A failed open is not tried again: outputTried_ stays set and output_ stays null.
    if (!outputTried_) {
        outputTried_ = true;
        output_ = audio::open();
    }
    return output_.get();
}

bool RadioVoice::available() const {
    return flite_voice::available() && output() && output()->hasOutput();
}

QString RadioVoice::unavailableReason() const {
    if (!flite_voice::available())
        return QStringLiteral("Keine Sprachausgabe: Das Programm wurde ohne Stimme gebaut.");
    return QStringLiteral("Keine Sprachausgabe: Es ist kein Tonausgang eingerichtet.");
}

void RadioVoice::speak(const QString& text, int times) {
    release();
    // The new number makes any rendering still on the worker outdated.
    const quint64 request = ++request_;
    setSpeaking(true);
    const QByteArray utf8 = text.toUtf8();
    // Text and pace are copied into the task, so a setStretch() after this call does not change
    // this rendering.
    const double stretch = stretch_;
    QMetaObject::invokeMethod(
        renderer_,
        [this, request, utf8, times, stretch] {
            const Pcm once =
                flite_voice::render(std::string_view(utf8.data(), utf8.size()), stretch);
            const Pcm pcm = repeated(once, times, kPauseBetweenMs);
            QByteArray samples(reinterpret_cast<const char*>(pcm.samples.data()),
                               static_cast<qsizetype>(pcm.samples.size() * sizeof(std::int16_t)));
            const int rate = pcm.sampleRate;
            // Back on the window's thread.
            QMetaObject::invokeMethod(
                this, [this, request, samples, rate] { play(request, samples, rate); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void RadioVoice::play(quint64 request, const QByteArray& samples, int sampleRate) {
    if (request != request_) return; // stopped or replaced meanwhile
    if (samples.isEmpty() || sampleRate <= 0) {
        setSpeaking(false);
        emit failed(QStringLiteral("Die Stimme hat den Text nicht sprechen können."));
        return;
    }
    AudioOutput* out = output();
    const auto started =
        out ? out->playSamples(samples, sampleRate,
                               [this](bool playedOut) {
                                   setSpeaking(false);
                                   if (!playedOut)
                                       emit failed(QStringLiteral("Die Tonausgabe ist gestört."));
                               })
            : AudioOutput::Start::NoOutput;
    if (started == AudioOutput::Start::NoOutput) {
        setSpeaking(false);
        emit failed(unavailableReason());
    } else if (started == AudioOutput::Start::NotOpened) {
        setSpeaking(false);
        emit failed(QStringLiteral("Die Tonausgabe ließ sich nicht öffnen."));
    }
}

void RadioVoice::stop() {
    // Only the counter is raised here; the rendering itself runs on and is dropped in play().
    ++request_;
    release();
}

void RadioVoice::release() {
    if (output_) output_->stopSamples();
    setSpeaking(false);
}

void RadioVoice::setSpeaking(bool speaking) {
    if (speaking_ == speaking) return;
    speaking_ = speaking;
    emit speakingChanged(speaking);
}

} // namespace brelvox::english
