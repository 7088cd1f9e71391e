/*
 * Carries out the controller's requests for sound, printing, position choice, error boxes and
 * guidance on the desktop. prepareAudio opens the audio back end once, on first need. Every sound
 * falls back to the system beep when there is no back end or no output. playWave and waveFailed
 * share effectPath_, waveBroken_ and waveReported_: once a wave file fails, later requests for
 * that same file go straight to a generated tone, and the learner is told only once per run.
 */
#include "QtServices.h"

#include "PositionChoiceWindow.h"
#include "StartupTimes.h"
#include "TestPagePrinter.h"
#include "TextCodec.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace brelvox {

QtServices::QtServices(UserDialogs& dialogs, QObject* parent)
    : QObject(parent), dialogs_(dialogs) {}

void QtServices::prepareAudio() {
    // The multimedia back end takes its time to start; the window comes first.
    if (audioTried_) return;
    // Set before opening, so a failed open is not retried: audio_ then stays empty and every later
    // sound beeps.
    audioTried_ = true;
    audio_ = audio::open();
    startup_times::mark("audio back end");
}

QtServices::~QtServices() = default;

std::string QtServices::printTestPage() {
    QPrinter printer(QPrinter::HighResolution);
    // A PDF file is asked for only when there is no default printer, and the test hook answers
    // instead of the dialog when it is set. An empty string returned means the page went out or
    // the learner cancelled.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const QString file =
            pdfChooser_
                ? pdfChooser_()
                : QFileDialog::getSaveFileName(
                      dialogParent_,
                      QStringLiteral("Kein Drucker eingerichtet - Testdruck als PDF "
                                     "speichern"),
                      QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                          .filePath(QStringLiteral("Testdruck GMDSS.pdf")),
                      QStringLiteral("PDF-Dateien (*.pdf)"));
        if (file.isEmpty()) return {}; // the learner cancelled
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    if (printTestPageTo(printer)) return {};
    // A set output file name means the PDF route was taken, so the file is blamed; otherwise the
    // printer refused the job.
    return printer.outputFileName().isEmpty() ? "Der Drucker hat den Auftrag nicht angenommen."
                                              : "Die Datei \"" + fromQt(printer.outputFileName()) +
                                                    "\" kann nicht geschrieben werden.";
}

int QtServices::choosePosition() {
    if (positionChooser_) return positionChooser_();
    return TForm3::ask(dialogParent_);
}

void QtServices::playWave(const std::string& path) {
    const QString file = QFile::decodeName(path.c_str());
    // A missing file is treated like a broken one: waveFailed plays the generated tone and reports
    // it.
    if (!QFileInfo(file).isFile()) {
        waveFailed(file);
        return;
    }
    prepareAudio();
    // A file that already failed is not tried again; a different file clears the flag below and
    // gets its own attempt.
    if (waveBroken_ && effectPath_ == file) {
        tone(1500, 70);
        return;
    }
    if (!audio_ || !audio_->hasOutput()) {
        QApplication::beep();
        return;
    }
    if (effectPath_ != file) {
        effectPath_ = file;
        waveBroken_ = false;
    }
    // Never wait for the sound: a second beep while one plays simply restarts it.
    audio_->playWave(file, [this, file] { waveFailed(file); });
}

// Called both directly and from the back end's failure callback. waveReported_ is never cleared,
// so the message box appears at most once per run.
void QtServices::waveFailed(const QString& path) {
    waveBroken_ = true;
    effectPath_ = path;
    tone(1500, 70);
    if (!waveReported_) {
        waveReported_ = true;
        dialogs_.information(dialogParent_, QStringLiteral("Brelvox"),
                             QStringLiteral("Die Tondatei \"%1\" fehlt oder kann nicht abgespielt "
                                            "werden. Es wird ein erzeugter Ton verwendet.")
                                 .arg(path));
    }
}

void QtServices::sound(int frequencyHz, int durationMs) {
    tone(frequencyHz, durationMs);
}

void QtServices::tone(int frequencyHz, int durationMs) {
    prepareAudio();
    if (!audio_ || !audio_->hasOutput()) {
        QApplication::beep();
        return;
    }
    constexpr int kSampleRate = 22050;
    // A tone that runs until noSound() gets a second of sound.
    const int ms = durationMs < 0 ? 1000 : std::max(durationMs, 1);
    // For 70 ms this gives 22050 * 70 / 1000 = 1543 samples in 3086 bytes, two bytes per 16-bit
    // little-endian sample, with a peak near 0.4 * 32767 = 13106.
    const int samples = kSampleRate * ms / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const double v = 0.4 * std::sin(2 * std::numbers::pi * frequencyHz * i / kSampleRate);
        qToLittleEndian<qint16>(qint16(v * 32767), pcm.data() + 2 * i);
    }
    // More than 22050 bytes is more than 11025 samples, which is half a second. The one-second
    // tone of duration -1 has 44100 bytes and so is marked.
    longTone_ = pcm.size() > 22050;
    if (audio_->playSamples(pcm, kSampleRate, nullptr) != AudioOutput::Start::Playing)
        QApplication::beep();
}

void QtServices::noSound() {
    // The generated tones are short and end by themselves; only a tone left
    // running (duration -1) needs stopping.
    if (audio_ && longTone_ && audio_->playingSamples()) audio_->stopSamples();
}

void QtServices::reportError(const std::string& text) {
    dialogs_.error(dialogParent_, QStringLiteral("Brelvox"), toQt(text));
}

void QtServices::showGuidance(int topic) {
    // Without a shower set, the request is dropped.
    if (guidanceShower_) guidanceShower_(topic);
}

} // namespace brelvox
