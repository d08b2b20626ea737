#include "app/Programmdialoge.h"

#include "app/frmHinweis.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

album::Bildwahl Programmdialoge::Bildauswahl(const std::string&, album::Explorermodus modus)
{
    // The explorer starts at `Startdatei`, whose folder the caller passed.
    return explorer::FrmBildviewer::Bildauswahl(modus);
}

void Programmdialoge::Hinweis(int nummer, const std::string& text)
{
    frmHinweis fenster;
    FuelleHinweis(fenster, nummer, text);
    fenster.exec();
}
