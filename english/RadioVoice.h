#pragma once
// Speaking for the English window without ever holding it up: the voice
// renders on a thread of its own, and the samples play through the sound
// output while the window goes on answering. A new request or stop() ends
// what is playing at once; a rendering that finishes after that is dropped.
#include "AudioOutput.h"

#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace brelvox::english {

// What the window needs of a voice; tests put a recorder in its place.
class Speaker {
public:
    virtual ~Speaker() = default;
    // False without a voice or without a sound output; the reason is then
    // unavailableReason().
    virtual bool available() const = 0;
    virtual QString unavailableReason() const = 0;
    // Pace as a stretch of the voice's natural pace (kExamPace, kSlowPace).
    virtual void setStretch(double stretch) = 0;
    // Returns at once; the text is said times over with a pause between.
    virtual void speak(const QString& text, int times) = 0;
    virtual void stop() = 0;
};

class RadioVoice final : public QObject, public Speaker {
    Q_OBJECT
public:
    explicit RadioVoice(QObject* parent = nullptr);
    ~RadioVoice() override;

    bool available() const override;
    QString unavailableReason() const override;
    void setStretch(double stretch) override { stretch_ = stretch; }
    void speak(const QString& text, int times) override;
    void stop() override;

    // From speak() until the sound has played out or was stopped.
    bool speaking() const { return speaking_; }

signals:
    void speakingChanged(bool speaking);
    // Playing failed (no sound output, for one); the text is still there to read.
    void failed(const QString& reason);

private:
    void play(quint64 request, const QByteArray& samples, int sampleRate);
    void setSpeaking(bool speaking);
    void release();

    QThread* thread_ = nullptr;
    QObject* renderer_ = nullptr; // lives on thread_
    // The sound output, opened at the first question for it.
    AudioOutput* output() const;
    mutable bool outputTried_ = false;
    mutable std::unique_ptr<AudioOutput> output_;
    quint64 request_ = 0;
    double stretch_;
    bool speaking_ = false;
};

} // namespace brelvox::english
