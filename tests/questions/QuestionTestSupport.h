#pragma once
// Helpers of the exam-module tests: private directories, an isolated
// settings store, and catalogue archives of any shape.
#include "ArchiveWriter.h"
#include "Catalogue.h"
#include "ChoiceSheet.h"
#include "Dbf.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QTimer;
class QWidget;

namespace quenlit::test {

// A private directory that is removed with everything in it.
class TempDir {
public:
    TempDir();
    QString path() const { return dir_.path(); }
    std::filesystem::path fs() const { return dir_.path().toStdString(); }
    std::filesystem::path operator/(const std::string& name) const { return fs() / name; }

private:
    QTemporaryDir dir_;
};

std::string readBytes(const std::filesystem::path& p);
void writeBytes(const std::filesystem::path& p, const std::string& bytes);
// Names of the entries of a directory, sorted.
std::vector<std::string> entriesOf(const std::filesystem::path& dir);

// Points the learner's settings store into a private directory for the
// whole test program (call before anything reads settings), and empties it.
void isolateSettings();
void clearSettings();
void storeSettings(const std::vector<std::pair<QString, QString>>& values);

// Index of a field of the catalogue table.
std::size_t field(const char* name);

// A question for a fixture catalogue.
CatalogueEntry question(int frnr, int bogen, int punkte,
                        const QString& bereich = QStringLiteral("Funkverkehr"),
                        const QStringList& keyWords = {QStringLiteral("kanal")});

// Multiple-choice questions in areas of the given sizes: question n of
// area a has the number a*100+n, "richtig a*100+n" as its right answer and
// "Lösung a*100+n" as its model answer.
std::vector<ChoiceQuestion> choicePool(const std::vector<int>& sizes);

// The table of these records, packed the way the shipped catalogue is.
void writeCatalogueArchive(const std::filesystem::path& archive,
                           const std::vector<std::vector<dbf::Value>>& records,
                           const QString& password = QString(), std::uint16_t encryption = 0x0103);
std::vector<ArchiveEntry> catalogueEntries(const std::vector<std::vector<dbf::Value>>& records);

// The archive the build packed from the shipped catalogue, the help pages,
// and the folder of learners' answers kept beside the catalogue source.
std::filesystem::path shippedArchive();
std::filesystem::path helpSource();
std::filesystem::path answerBank();

// Runs `act` on each modal window that shows up until it returns true; the
// watcher stops with its owner's scope.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<bool(QWidget*)> act);
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

private:
    QTimer* timer_;
};

} // namespace quenlit::test
