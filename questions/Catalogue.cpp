/*
 * Converts question entries into dBASE records for the catalogue table and the answer-choice
 * table, then writes both through dbf::writeTable. Character fields are stored in Windows-1252 and
 * checked by a round trip. Memo fields hold HTML reduced to ASCII with numeric references, and
 * htmlFromMemo reverses only that reduction. catalogueRecord and choiceRecord append values in
 * exactly the order of catalogueFields and choiceFields, so a change to either field list needs
 * the same change in its record builder.
 */
#include "Catalogue.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace quenlit {

const std::vector<dbf::FieldDefinition>& catalogueFields() {
    // Built once on first call and returned by reference, so catalogueRecord and
    // writeCatalogueTable share one field order.
    static const std::vector<dbf::FieldDefinition> fields = [] {
        std::vector<dbf::FieldDefinition> f = {
            {"FRAGE", 'M'},    {"BEREICH", 'C', 200}, {"ANTWORT", 'M'},   {"SW1", 'C', 80},
            {"SW2", 'C', 80},  {"SW3", 'C', 80},      {"SW4", 'C', 80},   {"SW5", 'C', 80},
            {"LOESUNG", 'M'},  {"F1", 'N', 10},       {"F2", 'N', 10},    {"RICHTIGF", 'L'},
            {"DATE", 'D'},     {"NICHTBEI", 'C', 80}, {"NICHTKURZ", 'L'}, {"BEREICHID", 'N', 10},
            {"FRNR", 'N', 10},
        };
        // Twenty BOGEN fields, then twenty NORMBO fields, each N4, come before the closing PUNKTE.
        for (int i = 1; i <= kSheetFields; ++i)
            f.push_back({"BOGEN" + std::to_string(i), 'N', 4});
        for (int i = 1; i <= kSheetFields; ++i)
            f.push_back({"NORMBO" + std::to_string(i), 'N', 4});
        f.push_back({"PUNKTE", 'N', 4});
        return f;
    }();
    return fields;
}

std::string toCp1252(const QString& text, bool* ok) {
    QStringEncoder encode("Windows-1252");
    const QByteArray bytes = encode(text);
    std::string out(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // The codec substitutes what it cannot map; a round trip shows it.
    if (ok) *ok = !encode.hasError() && fromCp1252(out) == text;
    return out;
}

QString fromCp1252(std::string_view bytes) {
    QStringDecoder decode("Windows-1252");
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string memoFromHtml(const QString& html) {
    std::string out;
    out.reserve(static_cast<std::size_t>(html.size()));
    // Works on code points rather than UTF-16 units, so a character outside the BMP becomes a
    // single reference, and "é" becomes "&#233;".
    for (const char32_t cp : html.toUcs4()) {
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else
            out += "&#" + std::to_string(static_cast<unsigned>(cp)) + ";";
    }
    return out;
}

QString htmlFromMemo(std::string_view bytes) {
    // Undo only what memoFromHtml did: references to characters beyond ASCII
    // stand for themselves in HTML, while "&#60;" and its kin must stay.
    const QString text = fromCp1252(bytes);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A reference needs at least "&#", one digit and ";", hence the i + 3 bound. The end - i
        // <= 9 test allows at most seven digits, which is enough for 1114111.
        if (text[i] == QLatin1Char('&') && i + 3 < text.size() && text[i + 1] == QLatin1Char('#')) {
            const qsizetype end = text.indexOf(QLatin1Char(';'), i + 2);
            bool ok = false;
            const uint cp =
                end > i + 2 && end - i <= 9 ? text.mid(i + 2, end - i - 2).toUInt(&ok) : 0;
            // Anything that fails this test falls through and is copied one character at a time:
            // an unparsable number, an ASCII code point or a surrogate.
            if (ok && cp >= 0x80 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                const char32_t c = cp;
                out += QString::fromUcs4(&c, 1);
                i = end;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QString plainTextToHtml(const QString& text) {
    QString html = QStringLiteral("<html><body>");
    // Each line becomes one paragraph. An empty line gets a non-breaking space so that its
    // paragraph is not left empty.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString escaped = line.toHtmlEscaped();
        html += QStringLiteral("<p>") + (escaped.isEmpty() ? QStringLiteral("&nbsp;") : escaped) +
                QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

std::vector<dbf::Value> catalogueRecord(const CatalogueEntry& e) {
    // Checked before anything is built, because only SW1 to SW5 exist to hold key words.
    if (e.stichworte.size() > 5)
        throw dbf::DbfError("question " + std::to_string(e.frnr) + ": more than five key words");
    std::vector<dbf::Value> r;
    r.reserve(catalogueFields().size());
    const auto null = [&] { r.emplace_back(std::in_place_type<std::monostate>); };
    const auto number = [&](std::int64_t v) {
        r.emplace_back(std::in_place_type<std::int64_t>, v);
    };
    const auto truth = [&](bool v) { r.emplace_back(std::in_place_type<bool>, v); };
    const auto bytes = [&](std::string v) {
        r.emplace_back(std::in_place_type<std::string>, std::move(v));
    };
    const auto text = [&](const QString& s, const char* what) {
        // An empty text is stored as a null value, not as empty bytes.
        if (s.isEmpty()) return null();
        bool ok = false;
        std::string cp = toCp1252(s, &ok);
        if (!ok)
            throw dbf::DbfError("question " + std::to_string(e.frnr) + ": " + what +
                                " holds characters outside Windows-1252");
        bytes(std::move(cp));
    };

    bytes(memoFromHtml(e.frage));
    text(e.bereich, "BEREICH");
    bytes(memoFromHtml(e.antwort));
    // Key words fill SW1 upward in order; with fewer than five, the remaining fields are null.
    for (int i = 0; i < 5; ++i) {
        if (i < e.stichworte.size())
            text(e.stichworte[i], "a key word");
        else
            null();
    }
    bytes(memoFromHtml(e.loesung));
    number(0);    // F1
    number(0);    // F2
    truth(false); // RICHTIGF
    null();       // DATE
    null();       // NICHTBEI
    truth(e.nichtKurz);
    number(e.bereichId);
    number(e.frnr);
    // The question's sheet is marked in both sheet lists; every other sheet
    // holds 0, never blank, so the filter always finds a number.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 1; i <= kSheetFields; ++i)
            number(i == e.bogen ? 1 : 0);
    number(e.punkte);
    return r;
}

void writeCatalogueTable(const std::filesystem::path& dir,
                         const std::vector<std::vector<dbf::Value>>& records) {
    // Both writers pass the same fixed dbf::Date, so the written tables do not depend on the day
    // of the build.
    dbf::writeTable(dir / kTableName, dir / kMemoName, catalogueFields(), records,
                    dbf::Date{2025, 1, 1});
}

const std::vector<dbf::FieldDefinition>& choiceFields() {
    static const std::vector<dbf::FieldDefinition> fields = {
        {"FRNR", 'N', 10},     {"RICHTIG", 'C', 254}, {"FALSCH1", 'C', 254},
        {"FALSCH2", 'C', 254}, {"FALSCH3", 'C', 254},
    };
    return fields;
}

std::vector<dbf::Value> choiceRecord(const ChoiceEntry& e) {
    std::vector<dbf::Value> r;
    r.emplace_back(std::in_place_type<std::int64_t>, e.frnr);
    const auto text = [&](const QString& s) {
        bool ok = false;
        // Answers are trimmed before the checks, so a choice of only spaces counts as empty. The
        // 254 limit applies to the converted bytes, which in Windows-1252 equals the character
        // count.
        std::string cp = toCp1252(s.trimmed(), &ok);
        if (!ok || cp.empty() || cp.size() > 254)
            throw dbf::DbfError("question " + std::to_string(e.frnr) +
                                ": an answer choice is empty, too long or holds characters "
                                "outside Windows-1252");
        r.emplace_back(std::in_place_type<std::string>, std::move(cp));
    };
    text(e.richtig);
    // RICHTIG comes first and then the wrong answers, matching FRNR, RICHTIG and FALSCH1..FALSCH3
    // in choiceFields.
    for (const QString& w : e.falsch)
        text(w);
    return r;
}

void writeChoiceTable(const std::filesystem::path& dir,
                      const std::vector<std::vector<dbf::Value>>& records) {
    dbf::writeTable(dir / kChoiceTableName, dir / "ZIRIAUSW.DBT", choiceFields(), records,
                    dbf::Date{2025, 1, 1});
}

} // namespace quenlit
