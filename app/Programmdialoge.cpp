#include "app/Programmdialoge.h"

#include "app/frmHinweis.h"

void Programmdialoge::Hinweis(int nummer, const std::string& text)
{
    frmHinweis fenster;
    FuelleHinweis(fenster, nummer, text);
    fenster.exec();
}
