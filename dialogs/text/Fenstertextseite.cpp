/*
 * Passes the text dialog's requests on to the page window, looking the label up afresh each time,
 * so no label pointer outlives a call. `HatLabel` must have answered true before the label is
 * measured or moved, since those methods use it untested.
 */
#include "dialogs/text/Fenstertextseite.h"

#include "pages/Aktivierung.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Textfeld.h"
#include "pages/Textmessen.h"
#include "pages/frmNotePad.h"

namespace textdialog {

int Fenstertextseite::Slot() const { return mFenster.Slot(); }

void Fenstertextseite::SpielmodusAus() { seiten::seitenbau().SpielmodusAus(); }

bool Fenstertextseite::HatLabel(int16_t nr) const { return mFenster.Flaeche().Label1(nr) != nullptr; }

std::string Fenstertextseite::Umbreche(int16_t nr, int16_t breite, int16_t hoehe, const std::string& text, bool imWort) const
{
    // Font, width and height only feed the measuring; the label itself is not changed here.
    const seiten::Textfeld* label = mFenster.Flaeche().Label1(nr);
    return seiten::MesseTextUmbruch(label->font(), breite, hoehe, QString::fromStdString(text), imWort).text.toStdString();
}

void Fenstertextseite::UebernimmText(int16_t nr) { (void)seiten::SpeichereTexte(static_cast<int16_t>(mFenster.Slot()), nr); }

void Fenstertextseite::SetzeLabelLinks(int16_t nr, int16_t x)
{
    // Only x changes; y is read back from the label.
    seiten::Textfeld* label = mFenster.Flaeche().Label1(nr);
    label->move(x, label->y());
}

void Fenstertextseite::SetzeLabelOben(int16_t nr, int16_t y)
{
    seiten::Textfeld* label = mFenster.Flaeche().Label1(nr);
    label->move(label->x(), y);
}

}  // namespace textdialog
