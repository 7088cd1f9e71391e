#pragma once
// Sound through the system's sound output. The multimedia libraries behind
// it are many and slow to load, so they live in a module of their own that
// is loaded at the first sound, not at the start of the program. Without
// the module every output reports that there is no sound output, and the
// callers fall back to the system beep or say so.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace brelvox {

class AudioOutput {
public:
    enum class Start { Playing, NoOutput, NotOpened };

    virtual ~AudioOutput() = default;

    // Whether the system has a sound output; kept up to date by the output,
    // so it is cheap to ask at every sound.
    virtual bool hasOutput() = 0;

    // Plays 16-bit mono samples without waiting, ending what this output
    // played before. NoOutput: no output, or it refuses the format;
    // NotOpened: it could not be opened. ended(true) follows from the event
    // loop when they have played out, ended(false) when the output broke;
    // never after stopSamples().
    virtual Start playSamples(const QByteArray& samples, int sampleRate,
                              std::function<void(bool playedOut)> ended) = 0;
    virtual void stopSamples() = 0;
    virtual bool playingSamples() = 0;

    // Plays a wave file without waiting; a file that cannot be played calls
    // failed from the event loop.
    virtual void playWave(const QString& file, std::function<void()> failed) = 0;
};

namespace audio {

// Where the module lies, by absolute path; set once at start.
void setModuleFile(const QString& file);
// A new output of its own for each caller, or nothing when the module is
// missing or cannot be loaded (then it is not tried again).
std::unique_ptr<AudioOutput> open();

} // namespace audio
} // namespace brelvox
