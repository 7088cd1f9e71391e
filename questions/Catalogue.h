#pragma once
// The question catalogue as a table: its file names, its fields in their
// stored order, and the conversion of one question into a record. The packer
// and the tests build tables through here, so they match what the exam
// window reads.
#include "Dbf.h"

#include <QString>
#include <QStringList>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quenlit {

inline constexpr const char* kArchiveName = "ZIRIDIVUDDEMO.MDB";
inline constexpr const char* kTableName = "ZIRIDIVUD.dbf";
inline constexpr const char* kMemoName = "ZIRIDIVUD.DBT";
// The answer choices of the multiple-choice sheet travel in a table of their
// own, so the free-text table keeps its layout for every reader of it.
inline constexpr const char* kChoiceTableName = "ZIRIAUSW.dbf";
inline constexpr int kWrongChoices = 3;
inline constexpr int kSheetFields = 20; // BOGEN1..BOGEN20 and NORMBO1..NORMBO20
inline constexpr int kSheets = 10;      // sheets in use

// FRAGE M, BEREICH C200, ANTWORT M, SW1..SW5 C80, LOESUNG M, F1 N, F2 N,
// RICHTIGF L, DATE D, NICHTBEI C80, NICHTKURZ L, BEREICHID N, FRNR N,
// BOGEN1..20 N, NORMBO1..20 N, PUNKTE N.
const std::vector<dbf::FieldDefinition>& catalogueFields();

// One question as it goes into the table.
struct CatalogueEntry {
    QString frage; // rich text (HTML)
    QString bereich;
    QStringList stichworte; // at most five
    QString loesung;        // rich text (HTML)
    QString antwort;        // rich text; empty as shipped
    bool nichtKurz = false;
    int bereichId = 0;
    int frnr = 0;
    int bogen = 0; // the one sheet (1..10) the question is on; 0: none
    int punkte = 0;
};

// The record's values in field order. Throws dbf::DbfError when a text
// cannot be held in Windows-1252.
std::vector<dbf::Value> catalogueRecord(const CatalogueEntry& e);

// FRNR N, RICHTIG C254, FALSCH1..FALSCH3 C254: one record per question.
const std::vector<dbf::FieldDefinition>& choiceFields();

// The four answers of one question for the multiple-choice sheet.
struct ChoiceEntry {
    int frnr = 0;
    QString richtig;
    std::array<QString, kWrongChoices> falsch;
};

// Throws dbf::DbfError when a text cannot be held in Windows-1252 or is
// longer than its field.
std::vector<dbf::Value> choiceRecord(const ChoiceEntry& e);

// Writes "ZIRIAUSW.dbf" (no memo file) into the directory.
void writeChoiceTable(const std::filesystem::path& dir,
                      const std::vector<std::vector<dbf::Value>>& records);

// Writes "ZIRIDIVUD.dbf" and "ZIRIDIVUD.DBT" into the directory.
void writeCatalogueTable(const std::filesystem::path& dir,
                         const std::vector<std::vector<dbf::Value>>& records);

// Character fields are Windows-1252, one byte per character. Memo documents
// are HTML kept in plain ASCII: everything beyond it is written as a
// numeric character reference, so the memo bytes mean the same to every
// reader whatever code page it assumes.
std::string toCp1252(const QString& text, bool* ok = nullptr);
QString fromCp1252(std::string_view bytes);
std::string memoFromHtml(const QString& html);
QString htmlFromMemo(std::string_view bytes);

// A plain text with "\n" line breaks as a document of paragraphs in the
// normal text style.
QString plainTextToHtml(const QString& text);

} // namespace quenlit
