#include "QtServices.h"

#include "PositionChoiceWindow.h"
#include "StartupTimes.h"
#include "TestPagePrinter.h"
#include "TextCodec.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace brelvox {

QtServices::QtServices(UserDialogs& dialogs, QObject* parent)
    : QObject(parent), dialogs_(dialogs) {}

void QtServices::prepareAudio() {
    // The multimedia back end takes its time to start; the window comes first.
    if (devices_) return;
    devices_ = new QMediaDevices(this);
    // Listen for speakers coming and going instead of asking at every key.
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, &QtServices::updateOutputs);
    updateOutputs();
    startup_times::mark("audio back end");
}

QtServices::~QtServices() = default;

std::string QtServices::printTestPage() {
    QPrinter printer(QPrinter::HighResolution);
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
    return printer.outputFileName().isEmpty() ? "Der Drucker hat den Auftrag nicht angenommen."
                                              : "Die Datei \"" + fromQt(printer.outputFileName()) +
                                                    "\" kann nicht geschrieben werden.";
}

int QtServices::choosePosition() {
    if (positionChooser_) return positionChooser_();
    return TForm3::ask(dialogParent_);
}

void QtServices::updateOutputs() {
    hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
}

void QtServices::playWave(const std::string& path) {
    const QString file = QFile::decodeName(path.c_str());
    if (!QFileInfo(file).isFile()) {
        waveFailed(file);
        return;
    }
    prepareAudio();
    if (waveBroken_ && effectPath_ == file) {
        tone(1500, 70);
        return;
    }
    if (!hasOutput_) {
        QApplication::beep();
        return;
    }
    if (!effect_ || effectPath_ != file) {
        delete effect_;
        effect_ = new QSoundEffect(this);
        effectPath_ = file;
        waveBroken_ = false;
        connect(effect_, &QSoundEffect::statusChanged, this, [this] {
            if (effect_ && effect_->status() == QSoundEffect::Error) waveFailed(effectPath_);
        });
        effect_->setSource(QUrl::fromLocalFile(file));
    }
    // Never wait for the sound: a second beep while one plays simply restarts it.
    effect_->play();
}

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
    if (!hasOutput_) {
        QApplication::beep();
        return;
    }
    if (sink_) {
        sink_->stop();
        sink_->deleteLater();
        sink_ = nullptr;
    }
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) {
        QApplication::beep();
        return;
    }
    // A tone that runs until noSound() gets a second of sound.
    const int ms = durationMs < 0 ? 1000 : std::max(durationMs, 1);
    const int samples = format.sampleRate() * ms / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const double v =
            0.4 * std::sin(2 * std::numbers::pi * frequencyHz * i / format.sampleRate());
        qToLittleEndian<qint16>(qint16(v * 32767), pcm.data() + 2 * i);
    }
    toneBuffer_.close();
    toneBuffer_.setData(pcm);
    toneBuffer_.open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    sink_->start(&toneBuffer_);
    if (sink_->error() != QAudio::NoError) {
        sink_->deleteLater();
        sink_ = nullptr;
        QApplication::beep();
    }
}

void QtServices::noSound() {
    // The generated tones are short and end by themselves; only a tone left
    // running (duration -1) needs stopping.
    if (sink_ && sink_->state() == QAudio::ActiveState && toneBuffer_.size() > 22050) sink_->stop();
}

void QtServices::reportError(const std::string& text) {
    dialogs_.error(dialogParent_, QStringLiteral("Brelvox"), toQt(text));
}

void QtServices::showGuidance(int topic) {
    if (guidanceShower_) guidanceShower_(topic);
}

} // namespace brelvox
