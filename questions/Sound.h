#pragma once
// Sound of the exam module.
#include <QObject>

#include <memory>

class QAudioSink;
class QBuffer;

namespace quenlit {

// Whether the system has a wave-output device. Without one the module runs
// with its sounds switched off.
bool waveOutputAvailable();

// Plays the module's sounds asynchronously, one at a time: a sound asked
// for while another still plays is skipped, never queued, and never
// replaced by a system sound.
class WavePlayer : public QObject {
    Q_OBJECT
public:
    explicit WavePlayer(QObject* parent = nullptr);
    ~WavePlayer() override;

    // False when skipped (busy, unknown number, no device).
    bool play(int number);
    bool playing() const;
    void stop();

private:
    QAudioSink* sink_ = nullptr;
    QBuffer* buffer_ = nullptr;
    unsigned sounds_ = 0; // counts the sounds started, to tell them apart
};

} // namespace quenlit
