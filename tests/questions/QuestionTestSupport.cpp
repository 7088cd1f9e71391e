/*
 * Helpers for the question-module tests. They provide private temporary directories, raw file
 * bytes, a redirected settings store under one organisation and application name, catalogue
 * fields, records and archives, synthetic multiple-choice pools, and a timer that acts on modal
 * dialogs. Catalogue archives are built in three steps: the table and memo are written into a
 * throwaway directory, read back as bytes into two archive entries, and packed with a password.
 * The settings helpers all act on the store that isolateSettings redirects, so that call must come
 * first.
 */
#include "QuestionTestSupport.h"

#include "CatalogueKey.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quenlit::test {

TempDir::TempDir() {
    // An invalid QTemporaryDir reports an empty path, so failing here keeps tests off such a path.
    if (!dir_.isValid()) throw std::runtime_error("no temporary directory");
}

std::string readBytes(const std::filesystem::path& p) {
    // A file that cannot be opened yields an empty string.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    // Truncation makes the file hold exactly these bytes, even if it was longer before; write
    // failures are not reported.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> entriesOf(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    // With the error_code overload, a missing or unreadable directory gives an empty list instead
    // of throwing.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        names.push_back(e.path().filename().string());
    // Directory order is unspecified, and sorting makes the list comparable across systems.
    std::sort(names.begin(), names.end());
    return names;
}

void isolateSettings() {
    // Static, so the directory lives until the program ends and every later QSettings object
    // resolves to it.
    static QTemporaryDir store;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store.path());
    clearSettings();
}

void clearSettings() {
    // The same organisation and application pair that the dialog tests read back, so clearing here
    // empties exactly what they inspect.
    QSettings s(QStringLiteral("Morvane"), QStringLiteral("SRC"));
    s.clear();
    s.sync();
}

void storeSettings(const std::vector<std::pair<QString, QString>>& values) {
    QSettings s(QStringLiteral("Morvane"), QStringLiteral("SRC"));
    // The store is cleared first, so it holds only the given pairs afterwards, each as a string.
    s.clear();
    for (const auto& [key, value] : values)
        s.setValue(key, value);
    s.sync();
}

std::size_t field(const char* name) {
    const auto& fields = catalogueFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return i;
    // An unknown name fails loudly instead of yielding an index past the fields.
    throw std::logic_error(std::string("no field ") + name);
}

CatalogueEntry question(int frnr, int bogen, int punkte, const QString& bereich,
                        const QStringList& keyWords) {
    CatalogueEntry e;
    e.frnr = frnr;
    e.bogen = bogen;
    e.punkte = punkte;
    e.bereich = bereich;
    // Every fixture question lies in area 1.
    e.bereichId = 1;
    e.stichworte = keyWords;
    // The texts follow from the number. For example, question(10, 1, 3) has the question "Frage
    // 10?" and the solution "Antwort 10 mit kanal" with the default key word.
    e.frage = plainTextToHtml(QStringLiteral("Frage %1?").arg(frnr));
    e.loesung = plainTextToHtml(
        QStringLiteral("Antwort %1 mit %2.").arg(frnr).arg(keyWords.join(QLatin1Char(' '))));
    return e;
}

std::vector<ArchiveEntry> catalogueEntries(const std::vector<std::vector<dbf::Value>>& records) {
    // The directory is removed when this returns, so both files are read into memory before that.
    const TempDir work;
    writeCatalogueTable(work.fs(), records);
    std::vector<ArchiveEntry> entries(2);
    entries[0].name = kTableName;
    entries[0].bytes = readBytes(work / kTableName);
    entries[1].name = kMemoName;
    entries[1].bytes = readBytes(work / kMemoName);
    return entries;
}

void writeCatalogueArchive(const std::filesystem::path& archive,
                           const std::vector<std::vector<dbf::Value>>& records,
                           const QString& password, std::uint16_t encryption) {
    auto entries = catalogueEntries(records);
    for (auto& e : entries)
        e.encryption = encryption;
    writeArchive(archive, entries,
                 password.isNull() ? QString::fromLatin1(kDefaultArchivePassword) : password);
}

std::filesystem::path shippedArchive() {
    // These paths come from build-time macros and are not checked for existence.
    return QUENLIT_SHIPPED_ARCHIVE;
}
std::filesystem::path helpSource() {
    return QUENLIT_HELP_SOURCE;
}
std::filesystem::path answerBank() {
    return QUENLIT_ANSWER_BANK;
}

std::vector<ChoiceQuestion> choicePool(const std::vector<int>& sizes) {
    std::vector<ChoiceQuestion> pool;
    for (std::size_t a = 0; a < sizes.size(); ++a)
        for (int n = 0; n < sizes[a]; ++n) {
            ChoiceQuestion q;
            // Areas are numbered from 1 in the order of sizes. With sizes {2, 1} the numbers are
            // 100, 101 and 200.
            q.bereichId = static_cast<int>(a) + 1;
            q.frnr = q.bereichId * 100 + n;
            q.bereich = QStringLiteral("Gebiet %1").arg(q.bereichId);
            q.frage = QStringLiteral("Frage %1?").arg(q.frnr);
            q.loesung = QStringLiteral("Lösung %1").arg(q.frnr);
            // The right answer is always first, and the three wrong ones follow.
            q.answers = {QStringLiteral("richtig %1").arg(q.frnr),
                         QStringLiteral("falsch A %1").arg(q.frnr),
                         QStringLiteral("falsch B %1").arg(q.frnr),
                         QStringLiteral("falsch C %1").arg(q.frnr)};
            pool.push_back(q);
        }
    return pool;
}

ModalWatcher::ModalWatcher(std::function<bool(QWidget*)> act) : timer_(new QTimer) {
    // The lambda captures this, which is why copying is deleted. It runs only while an event loop
    // turns, for example inside a modal dialog's exec.
    QObject::connect(timer_, &QTimer::timeout, [this, act] {
        QWidget* modal = QApplication::activeModalWidget();
        // The timer keeps polling every 20 ms until act accepts a visible modal widget; act
        // returning false leaves it polling.
        if (modal && modal->isVisible() && act(modal)) timer_->stop();
    });
    timer_->start(20);
}

ModalWatcher::~ModalWatcher() {
    // The timer has no parent, so deleting it here both frees it and stops the lambda from running
    // after the watcher is gone.
    delete timer_;
}

} // namespace quenlit::test
