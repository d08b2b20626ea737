/*
 * Makes fonts from the album's font records and measures text in them. One measurement searches
 * for the largest point size at which a text fits a box; the other keeps the size and writes the
 * line breaks for a given width into the text. Both take their final extent from `groesse`, so
 * their results are comparable. The baseline calculation stands apart and works from the font's
 * own tables.
 */
#include "pages/Textmessen.h"

#include <algorithm>
#include <cmath>

#include <QByteArray>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

namespace seiten {

QFont SchriftVon(const album::tSchrift& schrift)
{
    QFont font(schrift.Schriftart.empty() ? QStringLiteral("Arial") : QString::fromStdString(schrift.Schriftart));
    // Qt refuses point sizes of zero or less, so those become 1.
    font.setPointSize(std::clamp(schrift.Groesse, 1, 1638));
    font.setBold(schrift.Fett != 0);
    font.setItalic(schrift.Kursiv != 0);
    font.setUnderline(schrift.Unterstrichen != 0);
    return font;
}

namespace {

// A big-endian 16-bit value of a font table; 0 past its end.
int tabellenwert(const QByteArray& tabelle, int stelle, bool mitVorzeichen)
{
    if (stelle + 2 > tabelle.size())
        return 0;
    // The bytes go through `uint8_t` because a plain char of 0x80 or more could extend its sign
    // into the high byte. Signed, 0xFE4E gives -434.
    const auto wert = static_cast<uint16_t>((static_cast<uint8_t>(tabelle[stelle]) << 8) | static_cast<uint8_t>(tabelle[stelle + 1]));
    return mitVorzeichen ? static_cast<int16_t>(wert) : wert;
}

}  // namespace

int Grundlinienversatz(const QFont& schrift, int zeilenabstand)
{
    const QRawFont roh = QRawFont::fromFont(schrift);
    const QByteArray hhea = roh.fontTable("hhea");
    const QByteArray os2 = roh.fontTable("OS/2");
    if (!roh.isValid() || roh.unitsPerEm() <= 0 || hhea.size() < 10)
        return 0;
    int oben = tabellenwert(hhea, 4, true);
    // The table stores the descent as a negative number; negated, it counts downwards from the
    // baseline.
    int unten = -tabellenwert(hhea, 6, true);
    constexpr int kTypografischeMasse = 1 << 7;  // fsSelection: use the typographic ascent and descent
    if (os2.size() >= 72 && (tabellenwert(os2, 62, false) & kTypografischeMasse) != 0) {
        oben = tabellenwert(os2, 68, true);
        unten = -tabellenwert(os2, 70, true);
    }
    const double proEinheit = roh.pixelSize() / roh.unitsPerEm();
    const int webOben = static_cast<int>(std::lround(oben * proEinheit));
    const int webUnten = static_cast<int>(std::lround(unten * proEinheit));
    // Half the spare line height goes above the ascent, rounded down even when negative. Ascent 14
    // and descent 3 in a line of 20 give 14 + 1 = 15; in a line of 16 they give 14 - 1 = 13, where
    // integer division would give 14.
    const int webGrundlinie = webOben + static_cast<int>(std::floor((zeilenabstand - webOben - webUnten) / 2.0));
    return static_cast<int>(std::lround(QFontMetricsF(schrift).ascent())) - webGrundlinie;
}

namespace {

QStringList harteZeilen(const QString& text)
{
    QString einheitlich = text;
    // Pairs go first, or each CR LF would count as two breaks.
    einheitlich.replace("\r\n", "\n");
    einheitlich.replace('\r', '\n');
    return einheitlich.split('\n');
}

QSizeF groesse(const QFont& schrift, const QString& text)
{
    const QFontMetricsF mass(schrift);
    double breite = 0;
    const QStringList zeilen = harteZeilen(text);
    for (const auto& zeile : zeilen)
        breite = std::max(breite, mass.horizontalAdvance(zeile));
    // An empty text still has one line and so one line's height.
    return {breite, mass.lineSpacing() * static_cast<double>(zeilen.size())};
}

}  // namespace

geometrie::Textmessung MesseText(const QFont& schrift, int breite, int hoehe, const QString& text)
{
    QFont f = schrift;
    auto passt = [&](int viertel) {
        f.setPointSizeF(viertel / 4.0);
        const QSizeF s = groesse(f, text);
        return s.width() <= breite && s.height() <= hoehe;
    };
    // Sizes grow monotonically with the point size: search the largest that fits.
    int unten = 4, oben = 4 * 1000;
    // If even 1 point is too big, that size is returned all the same, with an extent larger than
    // the box.
    if (!passt(unten)) {
        oben = unten;
    } else {
        while (unten < oben) {
            // Counted in quarter points, `unten` fits throughout. Rounding the middle up keeps the
            // loop moving: from 10 and 11 it tries 11, while rounding down would try 10 forever.
            const int mitte = (unten + oben + 1) / 2;
            if (passt(mitte))
                unten = mitte;
            else
                oben = mitte - 1;
        }
    }
    f.setPointSizeF(unten / 4.0);
    const QSizeF s = groesse(f, text);
    return {unten / 4.0, static_cast<int>(std::ceil(s.width())), static_cast<int>(std::ceil(s.height()))};
}

Umbruch MesseTextUmbruch(const QFont& schrift, int breite, int, const QString& text, bool imWort)
{
    QString ergebnis;
    const QStringList zeilen = harteZeilen(text);
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        if (z > 0)
            ergebnis += "\r\n";
        QTextLayout layout(zeilen[z], schrift);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QString bisher;
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            // The width must be set before the line's start and length are read, as it decides
            // where the line ends.
            zeile.setLineWidth(breite);
            const QString stueck = zeilen[z].mid(zeile.textStart(), zeile.textLength());
            if (!bisher.isEmpty()) {
                // A break beside a space is written out. One inside a word is written only with
                // `imWort`; otherwise the pieces are joined again, and the returned width can
                // exceed `breite`.
                const bool trennen = bisher.endsWith(' ') || stueck.startsWith(' ') || imWort;
                if (trennen)
                    ergebnis += "\r\n";
            }
            ergebnis += stueck;
            bisher = stueck;
        }
        layout.endLayout();
    }
    const QSizeF s = groesse(schrift, ergebnis);
    return {ergebnis, static_cast<int>(std::ceil(s.width())), static_cast<int>(std::ceil(s.height()))};
}

}  // namespace seiten
