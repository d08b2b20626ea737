/*
 * Translates between the geometry code's plain values and the live controls of one page surface.
 * Each call looks its control up again by number and keeps no pointer to it, so a control may come
 * or go between calls. Reads of an absent control give empty or zero values and writes to it do
 * nothing. Labels and positions go through Qt directly, while picture size and rotation go through
 * late-bound properties of the image box.
 */
#include "pages/Seitensteuerung.h"

#include <algorithm>

#include <QVariant>

#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "pages/Seitenflaeche.h"
#include "pages/Suchfeld.h"
#include "pages/Textfeld.h"
#include "pages/Textmessen.h"
#include "platform/Zahlen.h"

namespace seiten {

namespace {

int32_t holeZahl(QObject* box, const char* name)
{
    QVariant wert;
    // A non-zero result from the read means failure, so an unreadable property counts as 0, just
    // like a value that does not convert to a number.
    return steuerung::Hole(box, QString::fromLatin1(name), wert) ? 0 : wert.toInt();
}

// Late-bound writes to the image box; a refused value leaves the box as it is, which the next
// read shows.
void setzeWert(QObject* box, const char* name, const QVariant& wert)
{
    (void)steuerung::Setze(box, QString::fromLatin1(name), wert);
}

int auf(double wert) { return platform::Runde32(wert); }

}  // namespace

bool Seitensteuerung::Vorhanden(album::Elementart typ, int32_t nr) const
{
    return mFlaeche.Steuerelement(typ, nr) != nullptr;
}

geometrie::Steuerlage Seitensteuerung::Lage(album::Elementart typ, int32_t nr) const
{
    const QWidget* w = mFlaeche.Steuerelement(typ, nr);
    if (!w)
        return {};
    const QRect r = w->geometry();
    return {static_cast<double>(r.x()), static_cast<double>(r.y()), static_cast<double>(r.width()),
            static_cast<double>(r.height())};
}

void Seitensteuerung::SetzeLage(album::Elementart typ, int32_t nr, const geometrie::Steuerlage& lage)
{
    // Only the size is clamped: a Width of -3.0 becomes 0, while a Left of -3.0 stays -3, since an
    // element may begin outside its parent.
    if (QWidget* w = mFlaeche.Steuerelement(typ, nr))
        w->setGeometry(auf(lage.Left), auf(lage.Top), std::max(auf(lage.Width), 0), std::max(auf(lage.Height), 0));
}

void Seitensteuerung::SetzeSichtbar(album::Elementart typ, int32_t nr, bool sichtbar)
{
    if (QWidget* w = mFlaeche.Steuerelement(typ, nr))
        w->setVisible(sichtbar);
}

platform::Bildgroesse Seitensteuerung::Bildgroesse(int32_t nr) const
{
    QObject* box = mFlaeche.Image1(nr);
    if (!box)
        return {};
    return {holeZahl(box, "Image_Width"), holeZahl(box, "Image_Height")};
}

void Seitensteuerung::SetzeBildgroesse(int32_t nr, platform::Bildgroesse mass)
{
    if (QObject* box = mFlaeche.Image1(nr)) {
        setzeWert(box, "Image_Width", mass.breite);
        setzeWert(box, "Image_Height", mass.hoehe);
    }
}

int32_t Seitensteuerung::Drehung(int32_t nr) const
{
    QObject* box = mFlaeche.Image1(nr);
    return box ? holeZahl(box, "Rotation") : 0;
}

int32_t Seitensteuerung::SetzeDrehung(int32_t nr, int32_t grad)
{
    QObject* box = mFlaeche.Image1(nr);
    if (!box)
        return 0;
    // Rotation is switched on before the angle is written, and only where it reads as off or
    // cannot be read.
    if (holeZahl(box, "RotateEnabled") == 0)
        setzeWert(box, "RotateEnabled", true);
    setzeWert(box, "Rotation", grad);
    // Read back rather than returning `grad`, so the caller learns the angle the box really holds
    // if it refused or changed the value.
    return holeZahl(box, "Rotation");
}

geometrie::Textlabel Seitensteuerung::Label(int32_t nr) const
{
    const Textfeld* label = mFlaeche.Label1(nr);
    if (!label)
        return {};
    // Qt gives a point size of -1 for a font set in pixels; `SetzeLabel` skips such a size, so
    // writing this result back keeps the font.
    return {Lage(album::Elementart::Text, nr), label->font().pointSizeF(), label->Caption().toStdString()};
}

void Seitensteuerung::SetzeLabel(int32_t nr, const geometrie::Textlabel& label)
{
    Textfeld* feld = mFlaeche.Label1(nr);
    if (!feld)
        return;
    if (label.Schriftgroesse > 0) {
        QFont schrift = feld->font();
        schrift.setPointSizeF(label.Schriftgroesse);
        feld->setFont(schrift);
    }
    feld->SetzeCaption(QString::fromStdString(label.Text));
    // The place comes last, so it holds even if the new font or caption has resized the label.
    SetzeLage(album::Elementart::Text, nr, label.Lage);
}

geometrie::Textmesser Seitensteuerung::Messer(int32_t nr) const
{
    const Textfeld* feld = mFlaeche.Label1(nr);
    // Both lambdas below hold their own copy of this font, so the result can outlive the label but
    // does not follow later font changes. Without a label the application's default font measures.
    const QFont schrift = feld ? feld->font() : QFont();
    geometrie::Textmesser messer;
    messer.MesseText = [schrift](int32_t breite, int32_t hoehe, const std::string& text) {
        return MesseText(schrift, breite, hoehe, QString::fromStdString(text));
    };
    messer.MesseTextUmbruch = [schrift](int32_t breite, int32_t hoehe, const std::string& text, bool imWort) {
        const Umbruch u = MesseTextUmbruch(schrift, breite, hoehe, QString::fromStdString(text), imWort);
        return geometrie::Umbruchmessung{u.text.toStdString(), u.breite, u.hoehe};
    };
    return messer;
}

}  // namespace seiten
