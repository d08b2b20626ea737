#include "app/Programmdialoge.h"

#include "app/frmHinweis.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

std::string Programmdialoge::Bildauswahl(const std::string&)
{
    // The explorer starts at `Startdatei`, whose folder the caller passed.
    return explorer::FrmBildviewer::Bildauswahl();
}

void Programmdialoge::Hinweis(int nummer, const std::string& text)
{
    frmHinweis fenster;
    FuelleHinweis(fenster, nummer, text);
    fenster.exec();
}
