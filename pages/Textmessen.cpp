#include "pages/Textmessen.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

namespace seiten {

QFont SchriftVon(const album::tSchrift& schrift)
{
    QFont font(schrift.Schriftart.empty() ? QStringLiteral("Arial") : QString::fromStdString(schrift.Schriftart));
    font.setPointSize(std::clamp(schrift.Groesse, 1, 1638));
    font.setBold(schrift.Fett != 0);
    font.setItalic(schrift.Kursiv != 0);
    font.setUnderline(schrift.Unterstrichen != 0);
    return font;
}

namespace {

QStringList harteZeilen(const QString& text)
{
    QString einheitlich = text;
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
    return {breite, mass.lineSpacing() * static_cast<double>(zeilen.size())};
}

}  // namespace

TextMass MesseText(const QFont& schrift, int breite, int hoehe, const QString& text)
{
    QFont f = schrift;
    auto passt = [&](int viertel) {
        f.setPointSizeF(viertel / 4.0);
        const QSizeF s = groesse(f, text);
        return s.width() <= breite && s.height() <= hoehe;
    };
    // Sizes grow monotonically with the point size: search the largest that fits.
    int unten = 4, oben = 4 * 1000;
    if (!passt(unten)) {
        oben = unten;
    } else {
        while (unten < oben) {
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
            zeile.setLineWidth(breite);
            const QString stueck = zeilen[z].mid(zeile.textStart(), zeile.textLength());
            if (!bisher.isEmpty()) {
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
