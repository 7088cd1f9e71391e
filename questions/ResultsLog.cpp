/*
 * Writes and reads the results log. appendResult turns an entry into one tab-separated UTF-8 line
 * and adds it at the end of the file; readResults splits the file at line feeds and tabs and keeps
 * only lines whose six fields all parse. field() flattens the free text of mode and sheet so
 * neither can change the column count that readResults checks.
 */
#include "ResultsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quenlit {
namespace {

// Tabs and line breaks would split a field or a line.
QString field(QString text) {
    // Each tab or line break becomes one space, so the text keeps its length: "a\tb" is written as
    // "a b".
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

} // namespace

QString defaultResultsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("results.tsv"));
}

bool appendResult(const ResultEntry& e, const QString& file) {
    // The folder is created before opening because the data folder may not exist yet; a failing
    // mkpath shows up as a failing open below.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    // ReadWrite rather than Append, because the last byte must be read to see whether the previous
    // line was closed.
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray line;
    if (f.size() > 0) {
        f.seek(f.size() - 1);
        // If the file ends in "...\t1" without a line feed, the new text starts with "\n" so that
        // it begins a line of its own.
        if (f.read(1) != "\n") line += '\n';
    }
    // Back to the end after the one-byte read, so the write appends.
    f.seek(f.size());
    line += (e.when.toString(Qt::ISODate) + QLatin1Char('\t') + field(e.mode) + QLatin1Char('\t') +
             field(e.sheet) + QLatin1Char('\t') + QString::number(e.errors) + QLatin1Char('\t') +
             QString::number(e.questions) + QLatin1Char('\t') +
             (e.passed ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('\n'))
                .toUtf8();
    return f.write(line) == line.size() && f.flush();
}

std::vector<ResultEntry> readResults(const QString& file) {
    std::vector<ResultEntry> out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return out;
    // A final line feed leaves an empty last piece; it has one field and fails the count check.
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QStringList parts = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        if (parts.size() != 6) continue;
        ResultEntry e;
        e.when = QDateTime::fromString(parts[0], Qt::ISODate);
        bool errorsOk = false, questionsOk = false;
        e.mode = parts[1];
        e.sheet = parts[2];
        e.errors = parts[3].toInt(&errorsOk);
        e.questions = parts[4].toInt(&questionsOk);
        // An unreadable date, a count that is not a number or is negative, or a passed flag other
        // than 0 or 1 drops the whole line.
        if (!e.when.isValid() || !errorsOk || !questionsOk || e.errors < 0 || e.questions < 0 ||
            (parts[5] != QLatin1String("0") && parts[5] != QLatin1String("1")))
            continue;
        e.passed = parts[5] == QLatin1String("1");
        out.push_back(e);
    }
    return out;
}

} // namespace quenlit
