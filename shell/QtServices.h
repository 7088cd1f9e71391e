#pragma once
// What the controller asks of the desktop: tones, the wave file, message boxes.
// Sound never blocks a key: without an audio device the system beep stands
// in, and a missing or broken "P1.wav" falls back to a generated tone.
#include "AudioOutput.h"
#include "Services.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QWidget;

namespace brelvox {

class UserDialogs;

class QtServices final : public QObject, public Services {
    Q_OBJECT
public:
    QtServices(UserDialogs& dialogs, QObject* parent = nullptr);
    ~QtServices() override;

    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

    void playWave(const std::string& path) override;
    void sound(int frequencyHz, int durationMs) override;
    void noSound() override;
    void reportError(const std::string& text) override;
    // The test page goes to the default printer; without a printer the
    // learner may save it as a PDF file instead.
    std::string printTestPage() override;
    int choosePosition() override;

    // Where a PDF goes when no printer is set up; empty cancels. Tests
    // answer it instead of the file dialog.
    void setPdfFileChooser(std::function<QString()> chooser) { pdfChooser_ = std::move(chooser); }
    // Asked instead of the position window (tests).
    void setPositionChooser(std::function<int()> chooser) { positionChooser_ = std::move(chooser); }

    // The guidance window is the program window's; it opens it for the core.
    void showGuidance(int topic) override;
    void setGuidanceShower(std::function<void(int)> shower) { guidanceShower_ = std::move(shower); }

    // Starts the audio back end; the first sound does it if nobody has.
    void prepareAudio();

private:
    void tone(int frequencyHz, int durationMs);
    void waveFailed(const QString& path);

    UserDialogs& dialogs_;
    QPointer<QWidget> dialogParent_;
    bool audioTried_ = false;
    std::unique_ptr<AudioOutput> audio_; // none without a sound module
    QString effectPath_;
    bool waveBroken_ = false;
    bool waveReported_ = false;
    bool longTone_ = false; // the tone playing runs until noSound()
    std::function<QString()> pdfChooser_;
    std::function<int()> positionChooser_;
    std::function<void(int)> guidanceShower_;
};

} // namespace brelvox
