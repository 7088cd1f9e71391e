// Packs the readable question catalogue (data/catalogue/*.json) into the
// archive the exam module reads: the dBase table "ZIRIDIVUD.dbf" with its
// memo file, and the answer choices of the multiple-choice sheet
// (CATALOGUE_DIR/auswahl/*.json) as the table "ZIRIAUSW.dbf", in a ZIP
// archive encrypted with AES-256.
//
//   pack_catalogue CATALOGUE_DIR ARCHIVE [--password-file FILE]
//
// Without a password file the module's default password is used. The
// password is never printed.
#include "ArchiveWriter.h"
#include "Catalogue.h"
#include "CatalogueKey.h"
#include "Dbf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace {

using quenlit::CatalogueEntry;

// Every input or format problem is thrown as this type; main catches it through std::exception,
// prints the message and exits with 1, as it does for any other exception.
struct BadSource : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int intOf(const QJsonObject& o, const char* key, const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    // The value must be a JSON number equal to its own int conversion, so a missing key, a string
    // "3" or 3.5 is refused, while 3.0 passes as 3.
    if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInt()))
        throw BadSource(where.toStdString() + ": \"" + key + "\" must be a whole number");
    return v.toInt();
}

QString textOf(const QJsonObject& o, const char* key, const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    // Absent, non-string and blank-only values are refused, but the text is returned untrimmed,
    // with its surrounding spaces kept.
    if (!v.isString() || v.toString().trimmed().isEmpty())
        throw BadSource(where.toStdString() + ": \"" + key + "\" must be a text");
    return v.toString();
}

// The checks run in field order and the first failure throws, with where naming the file and
// index, for example "a.json[4]", so only one fault per run is reported.
CatalogueEntry entryOf(const QJsonObject& o, const QString& where) {
    CatalogueEntry e;
    e.frnr = intOf(o, "frnr", where);
    e.bereich = textOf(o, "bereich", where);
    e.bereichId = intOf(o, "bereichid", where);
    e.bogen = intOf(o, "bogen", where);
    e.punkte = intOf(o, "punkte", where);
    e.frage = quenlit::plainTextToHtml(textOf(o, "frage", where));
    e.loesung = quenlit::plainTextToHtml(textOf(o, "loesung", where));
    const QJsonValue words = o.value(QLatin1String("stichworte"));
    if (!words.isArray()) throw BadSource(where.toStdString() + ": \"stichworte\" must be a list");
    // Key words are not trimmed, unlike textOf, so a key word made only of a blank passes; the 80
    // limit counts UTF-16 units of the QString.
    for (const QJsonValue w : words.toArray()) {
        if (!w.isString() || w.toString().isEmpty() || w.toString().size() > 80)
            throw BadSource(where.toStdString() +
                            ": a key word must be a text of 1 to 80 characters");
        e.stichworte << w.toString();
    }
    if (e.stichworte.isEmpty() || e.stichworte.size() > 5)
        throw BadSource(where.toStdString() + ": 1 to 5 key words are needed");
    if (e.bogen < 0 || e.bogen > quenlit::kSheets)
        throw BadSource(where.toStdString() + ": \"bogen\" must be 0 to 10");
    if (e.bereich.size() > 200)
        throw BadSource(where.toStdString() + ": \"bereich\" is longer than 200 characters");
    return e;
}

// The name serves only the error messages; the path is what is read.
QJsonArray jsonArrayOf(const QString& path, const QString& name) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw BadSource(name.toStdString() + ": cannot be read");
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        throw BadSource(name.toStdString() +
                        ": not a JSON array: " + error.errorString().toStdString());
    return doc.array();
}

std::vector<CatalogueEntry> readSource(const QString& folder) {
    const QDir dir(folder);
    // Files are taken sorted by name, so messages and duplicate reports come out the same on every
    // run.
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) throw BadSource(folder.toStdString() + ": no *.json files");
    std::vector<CatalogueEntry> entries;
    std::map<int, QString> seen;
    for (const QString& name : files) {
        const QJsonArray items = jsonArrayOf(dir.filePath(name), name);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString where = QStringLiteral("%1[%2]").arg(name).arg(i);
            if (!items[i].isObject()) throw BadSource(where.toStdString() + ": not an object");
            CatalogueEntry e = entryOf(items[i].toObject(), where);
            // The map keeps the first place each frnr was seen, so a repeat names both places, for
            // example "b.json[3]: frnr 12 also in a.json[0]".
            if (const auto [it, fresh] = seen.emplace(e.frnr, where); !fresh)
                throw BadSource(where.toStdString() + ": frnr " + std::to_string(e.frnr) +
                                " also in " + it->second.toStdString());
            entries.push_back(std::move(e));
        }
    }
    // Stored order is catalogue order: a sheet shows its questions by number.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.frnr < b.frnr; });
    return entries;
}

// The answer choices, one entry for every question of the catalogue.
std::vector<quenlit::ChoiceEntry> readChoices(const QString& folder,
                                              const std::vector<CatalogueEntry>& questions) {
    // A missing auswahl folder yields no files, so the check below then fails on the first
    // question instead of here.
    const QDir dir(QDir(folder).filePath(QStringLiteral("auswahl")));
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    std::map<int, quenlit::ChoiceEntry> byNumber;
    for (const QString& name : files) {
        const QJsonArray items = jsonArrayOf(dir.filePath(name), QStringLiteral("auswahl/") + name);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString where = QStringLiteral("auswahl/%1[%2]").arg(name).arg(i);
            // An item that is not an object becomes an empty object, so it is reported as a
            // missing "frnr" rather than as a wrong type.
            const QJsonObject o = items[i].toObject();
            quenlit::ChoiceEntry c;
            c.frnr = intOf(o, "frnr", where);
            c.richtig = textOf(o, "richtig", where);
            // A missing or non-list "falsch" turns into an empty array and fails the count check.
            const QJsonArray wrong = o.value(QLatin1String("falsch")).toArray();
            if (wrong.size() != quenlit::kWrongChoices)
                throw BadSource(where.toStdString() + ": exactly three wrong answers are needed");
            for (int k = 0; k < quenlit::kWrongChoices; ++k) {
                if (!wrong[k].isString() || wrong[k].toString().trimmed().isEmpty())
                    throw BadSource(where.toStdString() + ": a wrong answer must be a text");
                c.falsch[static_cast<std::size_t>(k)] = wrong[k].toString();
            }
            if (!byNumber.emplace(c.frnr, c).second)
                throw BadSource(where.toStdString() + ": frnr " + std::to_string(c.frnr) +
                                " has answer choices twice");
        }
    }
    // The output follows the question order, which is sorted by frnr, so the two tables match row
    // for row; each match is erased so leftovers can be found.
    std::vector<quenlit::ChoiceEntry> out;
    for (const auto& q : questions) {
        const auto it = byNumber.find(q.frnr);
        if (it == byNumber.end())
            throw BadSource("auswahl: no answer choices for frnr " + std::to_string(q.frnr));
        out.push_back(it->second);
        byNumber.erase(it);
    }
    // Only the lowest leftover frnr is named, since the map is ordered.
    if (!byNumber.empty())
        throw BadSource("auswahl: answer choices for frnr " +
                        std::to_string(byNumber.begin()->first) + ", which is no question");
    return out;
}

std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw BadSource(p.filename().string() + ": cannot be read");
    // Binary mode keeps the table bytes exactly as written, with no line-ending changes.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QString password = QString::fromLatin1(quenlit::kDefaultArchivePassword);
    // The option may stand anywhere among the arguments; after it is removed, exactly two
    // positional arguments must remain.
    if (const auto at = args.indexOf(QStringLiteral("--password-file")); at >= 0) {
        // With the option given last there is no file name, so the empty path fails to open and
        // the run ends with 2.
        QFile f(at + 1 < args.size() ? args[at + 1] : QString());
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "pack_catalogue: the password file cannot be read\n");
            return 2;
        }
        // Trimming drops the newline a text editor leaves at the end, so it does not become part
        // of the password.
        password = QString::fromUtf8(f.readAll()).trimmed();
        args.remove(at, std::min<qsizetype>(2, args.size() - at));
    }
    // Usage and password-file problems exit with 2, while catalogue and writing problems exit with
    // 1.
    if (args.size() != 2) {
        std::fprintf(stderr,
                     "usage: pack_catalogue CATALOGUE_DIR ARCHIVE [--password-file FILE]\n");
        return 2;
    }
    try {
        // The questions are read first, since readChoices checks the choices against their numbers
        // and order.
        const auto entries = readSource(args[0]);
        std::vector<std::vector<quenlit::dbf::Value>> records;
        for (const auto& e : entries)
            records.push_back(quenlit::catalogueRecord(e));

        // The tables are written into a directory that is removed when work leaves scope, so their
        // bytes must be read into memory before that happens.
        QTemporaryDir work;
        if (!work.isValid()) throw BadSource("no temporary directory");
        const std::filesystem::path dir = work.path().toStdString();
        quenlit::writeCatalogueTable(dir, records);
        std::vector<std::vector<quenlit::dbf::Value>> choiceRecords;
        for (const auto& c : readChoices(args[0], entries))
            choiceRecords.push_back(quenlit::choiceRecord(c));
        quenlit::writeChoiceTable(dir, choiceRecords);
        // Exactly three members go into the archive: the question table, its memo file and the
        // choice table.
        std::vector<quenlit::ArchiveEntry> files(3);
        files[0].name = quenlit::kTableName;
        files[0].bytes = readBytes(dir / quenlit::kTableName);
        files[1].name = quenlit::kMemoName;
        files[1].bytes = readBytes(dir / quenlit::kMemoName);
        files[2].name = quenlit::kChoiceTableName;
        files[2].bytes = readBytes(dir / quenlit::kChoiceTableName);
        for (auto& f : files)
            f.unixMode = 0100644; // plain files, readable by all
        // The password goes only to writeArchive; no message includes it.
        quenlit::writeArchive(args[1].toStdString(), files, password);
        std::printf("pack_catalogue: %zu questions packed into %s\n", entries.size(),
                    args[1].toLocal8Bit().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pack_catalogue: %s\n", e.what());
        // Nothing is printed as packed when an error occurs, but an archive file may already have
        // been started if writeArchive failed partway.
        return 1;
    }
    return 0;
}
